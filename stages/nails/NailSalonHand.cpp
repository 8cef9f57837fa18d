/*
 * Keeps the list of designs on the hand and shows what the soap and the file do to it. While
 * enabled it listens to static events, so a placed design is first checked to lie below this
 * hand's node. Placements and removals edit placedFingers, and its size decides when
 * OnEnoughNailPlaced is raised. The fades take their length from the salon config.
 */
#include "stages/nails/NailSalonHand.h"

#include <algorithm>

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/tween/Tween.h"
#include "framework/config/GameConfig.h"
#include "framework/prefs/PlayerPrefManagerBase.h"
#include "stages/nails/NailPiece.h"
#include "stages/nails/NailSalonRasp.h"
#include "stages/nails/NailSalonSoap.h"

using engine::Handle;
using engine::Log;
using engine::Node;
using engine::Tween;

namespace {
NailSalonVars Vars() {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? config->Environments.NailSalon : NailSalonVars{};
}
}  // namespace

void NailSalonHand::OnEnable() {
    const auto hands = Vars().Hands;
    int doll = TulvoSDK::PlayerPrefManagerBase::SelectedDoll();
    // The saved doll number indexes Hands directly: with four sprites 0 to 3 pass, while 4 or -1
    // only logs and leaves the sprite unchanged.
    if (doll >= 0 && doll < static_cast<int>(hands.size())) {
        if (auto* sprite = _handSprite.Get()) sprite->SetSprite(hands[static_cast<size_t>(doll)]);
    } else {
        Log::Error("[NailSalonHand] Environments.NailSalon.Hands has no sprite for doll " + std::to_string(doll));
    }
    listeners.push_back(
        NailSalonSoap::OnSoapCleaningStarted.Subscribe(engine::Bind(this, &NailSalonHand::OnSoapCleaningStarted)));
    listeners.push_back(
        NailSalonRasp::OnRaspUseStarted.Subscribe(engine::Bind(this, &NailSalonHand::OnRaspUseStarted)));
    listeners.push_back(NailPiece::OnNailPlaced.Subscribe(engine::Bind(this, &NailSalonHand::OnNailPlaced)));
    listeners.push_back(NailPiece::OnNailRemoved.Subscribe(engine::Bind(this, &NailSalonHand::OnNailRemoved)));
}

void NailSalonHand::OnDisable() { listeners.clear(); }

Node* NailSalonHand::GetTargetPos(eFingers finger, int index) const {
    if (index < 0 || index >= static_cast<int>(Nails.size())) {
        Log::Error("[NailSalonHand] no design set " + std::to_string(index) + " on " + GetNode()->Name());
        return nullptr;
    }
    const auto& fingers = Nails[static_cast<size_t>(index)].FingersDict;
    auto it = fingers.find(finger);
    return it == fingers.end() ? nullptr : it->second.Get();
}

int NailSalonHand::PlacedCount() const {
    // Counts live handles, not the list's size, because a destroyed design keeps its entry until
    // the next placement or removal prunes it.
    return static_cast<int>(std::count_if(placedFingers.begin(), placedFingers.end(), [](auto& h) { return bool(h); }));
}

float NailSalonHand::ToolFadeSeconds() const {
    NailSalonVars vars = Vars();
    // A Duration of 0.1 and 10 loops give 0.1 x 10 x 1.9 = 1.9 seconds, so the dirt is gone just
    // before the soap's 2.0 seconds of scrubbing end.
    return vars.ShakeTween.Duration * static_cast<float>(vars.ShakeLoopAmount) * ToolFadeFactor;
}

void NailSalonHand::CloseCollider() {
    if (auto* c = _selfCollider.Get()) c->SetEnabled(false);
}

void NailSalonHand::OnNailPlaced(NailPiece* piece) {
    if (!piece || !piece->GetNode()->IsChildOf(GetNode())) return;  // another salon's design
    // Pruning dead handles keeps the dereference in the loop below valid, and dropping the piece's
    // own entry moves a design placed again to the end instead of counting it twice.
    std::erase_if(placedFingers, [piece](const Handle<NailPiece>& h) { return !h || h.Get() == piece; });
    for (auto it = placedFingers.begin(); it != placedFingers.end(); ++it) {
        if ((*it)->FingerType() != piece->FingerType()) continue;
        NailPiece* previous = it->Get();
        // The old design leaves the list before its reset, so whatever the reset sets off finds it
        // gone. The erase invalidates the iterator, hence the break.
        placedFingers.erase(it);
        previous->ResetPiece(false);
        break;
    }
    placedFingers.emplace_back(piece);
    if (static_cast<int>(placedFingers.size()) >= Vars().RequiredNailToNext) OnEnoughNailPlaced.Raise();
}

void NailSalonHand::OnNailRemoved(NailPiece* piece) {
    std::erase_if(placedFingers, [piece](const Handle<NailPiece>& h) { return !h || h.Get() == piece; });
}

void NailSalonHand::OnSoapCleaningStarted() {
    if (auto* dirt = _handDirt.Get()) Tween::ColorTo(dirt, engine::Color(0, 0, 0, 0), ToolFadeSeconds());
}

void NailSalonHand::OnRaspUseStarted() {
    float seconds = ToolFadeSeconds();
    if (auto* clean = _nailsClean.Get()) Tween::FadeTo(clean, 1.0f, seconds);
    if (auto* dirty = _nailsDirty.Get()) Tween::FadeTo(dirty, 0.0f, seconds);
}

void NailSalonHand::SetRef(Node* parent) {
    Nails.clear();
    if (!parent) return;
    for (size_t s = 0; s < parent->ChildCount(); ++s) {
        Node* set = parent->Child(s);
        NailsClass entry;
        // The child's index becomes the finger value, so sibling order matters; children past the
        // fifth are ignored.
        for (size_t k = 0; k < set->ChildCount() && k < 5; ++k) {
            Node* marker = set->Child(k);
            entry.FingersDict[static_cast<eFingers>(k)] = marker;
            if (auto* sprite = marker->GetComponent<engine::SpriteRenderer>())
                sprite->SetColor(engine::Color(0, 0, 0, 0));
        }
        Nails.push_back(std::move(entry));
    }
}
