/*
 * Puts makeup on the face's target sprites and takes it off again. GetTarget hands the active
 * substage's nodes to the caller and puts that substage on top of SubstageStack; StartToClean pops
 * the top one and undoes it. Lens and lash pieces come in through the stage's placed event
 * instead, which sets the sprite and remembers the piece so that the undo can send it home. Undo
 * times are shares of ShakeSeconds and so follow the shake settings.
 */
#include "stages/makeup/MakeupTargets.h"

#include <algorithm>

#include "engine/core/Bind.h"
#include "engine/core/SceneManager.h"
#include "engine/core/common/Log.h"
#include "engine/tween/CallAfter.h"
#include "stages/makeup/MakeupServices.h"
#include "stages/makeup/swatches/EyelashController.h"
#include "stages/makeup/swatches/LensController.h"
#include "stages/makeup/tools/MakeupDraggableObject.h"

using engine::Handle;
using engine::Node;
using engine::SpriteRenderer;
using engine::Tween;
using Substage = StageMakeup::eSubstages;

namespace {

constexpr float ColourUndoShare = 1.9f;  // of the shake time
// With the same numbers a lens or lash comes off after 0.1 s, early in the shake.
constexpr float PieceUndoShare = 0.25f;
// Falls shortly before the freckles are fully gone: 0.7 s against 0.76 s.
constexpr float SparkleShare = 1.75f;
const engine::Color Cleared{0, 0, 0, 0};
const engine::Color OpaqueBlack{0, 0, 0, 1};

template <class T>
std::vector<Node*> NodesOf(const std::vector<Handle<T>>& list) {
    // Empty handles are left out, so the result can be shorter than the list and its indexes need
    // not match.
    std::vector<Node*> out;
    for (auto& h : list)
        if (h) out.push_back(h->GetNode());
    return out;
}

}  // namespace

void MakeupTargets::OnEnable() {
    if (!_stageMakeup) _stageMakeup = engine::SceneManager::FindObjectOfType<StageMakeup>(true);
    // Dropping old subscriptions first keeps an event from being handled twice.
    listeners.clear();
    listeners.push_back(StageMakeup::OnObjectPlaced.Subscribe(engine::Bind(this, &MakeupTargets::OnPlaced)));
    listeners.push_back(
        StageMakeup::OnBottomBookAppeared.Subscribe(engine::Bind(this, &MakeupTargets::OnBookAppeared)));
}

void MakeupTargets::OnDisable() { listeners.clear(); }

float MakeupTargets::ShakeSeconds() const {
    const MakeupVars& vars = MakeupServices::Vars();
    return vars.ShakeTween.Duration * static_cast<float>(vars.ShakeLoopAmount);
}

Substage MakeupTargets::ActiveSubstage() const {
    // Without a stage the eyeshadow targets are used.
    return _stageMakeup ? _stageMakeup->ActiveSubstage() : Substage::Eyeshadow;
}

SpriteRenderer* MakeupTargets::LipstickRenderer() const {
    return _lipstickTarget ? _lipstickTarget->GetComponent<SpriteRenderer>() : nullptr;
}

std::vector<std::string> MakeupTargets::WiringFaults() const {
    // For the lists only the size is checked; an empty handle inside one passes here and is
    // skipped where the list is used.
    std::vector<std::string> faults;
    if (_eyeShadowTargets.empty()) faults.push_back("no eyeshadow targets");
    if (_blusherTargets.empty()) faults.push_back("no blusher targets");
    if (!_lensTarget) faults.push_back("no lens target");
    if (_eyelashTarget.size() < 2) faults.push_back("fewer than two eyelash targets");
    if (!LipstickRenderer()) faults.push_back("no lipstick target");
    return faults;
}

// ---------------------------------------------------------------------------------------------------
// Products

std::vector<Node*> MakeupTargets::GetTarget() {
    // Not a plain getter: each call raises the product event and changes the stack. GetTargetPos
    // looks up without side effects.
    StageMakeup::OnProductApplied.Raise();
    Substage active = ActiveSubstage();
    // Erase and push together move a repeated substage to the top. Eyeshadow, lens, eyeshadow
    // leaves lens, eyeshadow, so the wipe undoes the eyeshadow first, and only once.
    std::erase(SubstageStack, active);
    SubstageStack.push_back(active);
    switch (active) {
        case Substage::Eyeshadow:
            return NodesOf(_eyeShadowTargets);
        case Substage::Blusher:
            return NodesOf(_blusherTargets);
        case Substage::Lens:
            return _lensTarget ? std::vector<Node*>{_lensTarget->GetNode()} : std::vector<Node*>{};
        case Substage::Eyelash:
            return NodesOf(_eyelashTarget);
        case Substage::Lipstick:
            return _lipstickTarget ? std::vector<Node*>{_lipstickTarget.Get()} : std::vector<Node*>{};
    }
    return {};
}

Node* MakeupTargets::GetTargetPos() const {
    // Looks at the front entry alone; if that handle is empty the face's own node is the answer,
    // even when later entries are wired.
    auto first = [](const auto& list) -> Node* {
        return !list.empty() && list.front() ? list.front()->GetNode() : nullptr;
    };
    Node* found = nullptr;
    switch (ActiveSubstage()) {
        case Substage::Eyeshadow:
            found = first(_eyeShadowTargets);
            break;
        case Substage::Blusher:
            found = first(_blusherTargets);
            break;
        case Substage::Lens:
            found = _lensTarget ? _lensTarget->GetNode() : nullptr;
            break;
        case Substage::Eyelash:
            found = first(_eyelashTarget);
            break;
        case Substage::Lipstick:
            found = _lipstickTarget.Get();
            break;
    }
    return found ? found : GetNode();
}

void MakeupTargets::StartToClean() {
    if (SubstageStack.empty()) return;
    Substage last = SubstageStack.back();
    SubstageStack.pop_back();
    float shake = ShakeSeconds();
    // The haptic is timed to the visible result: the end of the fade for colours, the moment the
    // piece comes off for lens and lashes, which overwrite this value.
    float hapticAfter = shake * ColourUndoShare;
    switch (last) {
        case Substage::Eyeshadow:
        case Substage::Blusher:
            for (auto& t : last == Substage::Eyeshadow ? _eyeShadowTargets : _blusherTargets)
                if (t) Tween::ColorTo(t, Cleared, shake * ColourUndoShare);
            break;
        case Substage::Lipstick:
            if (SpriteRenderer* lips = LipstickRenderer()) Tween::ColorTo(lips, Cleared, shake * ColourUndoShare);
            break;
        case Substage::Lens:
            hapticAfter = shake * PieceUndoShare;
            // The stack entry comes from GetTarget and the piece from the placed event, so one can
            // exist without the other. With no piece there is nothing to send home, but the entry
            // is still used up and the haptic still plays.
            if (PlacedLens)
                engine::CallAfter(
                    *this, hapticAfter,
                    [](MakeupTargets& self) {
                        if (self._lensTarget) self._lensTarget->SetSprite(std::shared_ptr<engine::Sprite>());
                        if (auto* piece = self.PlacedLens.Get()) piece->ResetObject(false, true);
                        self.PlacedLens = {};
                    },
                    true);
            break;
        case Substage::Eyelash:
            hapticAfter = shake * PieceUndoShare;
            if (PlacedEyelash)
                engine::CallAfter(
                    *this, hapticAfter,
                    [](MakeupTargets& self) {
                        self.ShowDefaultEyelash();
                        if (auto* piece = self.PlacedEyelash.Get()) piece->ResetObject(false, true);
                        self.PlacedEyelash = {};
                    },
                    true);
            break;
    }
    Tween::DelayedCall(
        hapticAfter, [] { MakeupServices::Haptic(eHaptics::MakeupCleaned); }, true)
        .SetTarget(this);
}

void MakeupTargets::CleanFreckles() {
    float shake = ShakeSeconds();
    engine::Ease ease = MakeupServices::Tweens().DefaultFadeTween.Ease;
    for (auto& freckle : _freckles)
        if (freckle) Tween::FadeTo(freckle, 0.0f, shake * ColourUndoShare).SetEase(ease);
    Handle<MakeupTargets> self(this);
    Tween::DelayedCall(
        shake * SparkleShare,
        [self] {
            MakeupServices::Haptic(eHaptics::FrecklesCleaned);
            if (self) self->PlaySparkles();
        },
        true)
        .SetTarget(this);
}

// ---------------------------------------------------------------------------------------------------
// Events

void MakeupTargets::OnBookAppeared() {
    const DefaultTween& fade = MakeupServices::Tweens().DefaultFadeTween;
    for (auto& freckle : _freckles) {
        if (!freckle) continue;
        // Starts from nothing, so the fade-in looks the same whatever alpha the freckle had
        // before.
        freckle->SetAlpha(0);
        Tween::FadeTo(freckle, 1.0f, fade.Duration).SetEase(fade.Ease);
    }
}

void MakeupTargets::OnPlaced(MakeupDraggableObject* piece) {
    if (!piece) return;
    // Only lashes and lenses leave a piece to remember; the other substages have nothing to do
    // here.
    switch (ActiveSubstage()) {
        case Substage::Eyelash:
            PlaceEyelash(piece);
            break;
        case Substage::Lens:
            PlaceLens(piece);
            break;
        default:
            break;
    }
}

void MakeupTargets::ShowDefaultEyelash() {
    if (_eyelashTarget.size() < 2) return;
    // Target 0 is emptied and the stock lashes go on target 1. The colour is set as well because a
    // lash worn earlier may have left its own tint there.
    if (auto* first = _eyelashTarget[0].Get()) first->SetSprite(std::shared_ptr<engine::Sprite>());
    if (auto* second = _eyelashTarget[1].Get()) {
        second->SetSprite(_defaultEyelash);
        second->SetColor(OpaqueBlack);
    }
}

void MakeupTargets::PlaceEyelash(MakeupDraggableObject* piece) {
    // Placing the same piece again must not send it home, hence the comparison.
    if (auto* previous = PlacedEyelash.Get(); previous && previous != piece) previous->ResetObject(true, true);
    for (auto& t : _eyelashTarget)
        if (t) t->SetSprite(std::shared_ptr<engine::Sprite>());
    auto* lash = piece->GetComponentInParent<EyelashController>();
    int type = lash ? lash->TypeIndex : 0;
    // A type 0 lash sits on target 0 together with the stock lashes on target 1, while a type 1
    // lash takes target 1 for itself. This must run before the new sprite is set, since it empties
    // target 0. A piece without a controller counts as type 0.
    if (type == 0) ShowDefaultEyelash();
    PlaySparkles();
    if (type >= 0 && type < static_cast<int>(_eyelashTarget.size()) && _eyelashTarget[static_cast<size_t>(type)]) {
        SpriteRenderer* target = _eyelashTarget[static_cast<size_t>(type)].Get();
        if (lash && lash->_eyelash) target->SetSprite(lash->_eyelash->GetSprite());
        target->SetColor(lash ? lash->Data().EyelashColor : engine::Color(1));
    } else {
        engine::Log::Error("[MakeupTargets] no eyelash target " + std::to_string(type));
    }
    // Remembered even when no target matched its type, so the next lash or the wipe can still send
    // it home.
    PlacedEyelash = piece;
}

void MakeupTargets::PlaceLens(MakeupDraggableObject* piece) {
    if (_isCollisionLocked) {
        // The piece has already let go of the hand; send it home rather than leave it hidden on the face.
        piece->ResetObject(false, true);
        return;
    }
    // The lock runs from the last accepted lens. A second one after 0.4 s is sent home and does
    // not extend the lock; one after 1.2 s is accepted and replaces the first.
    _isCollisionLocked = true;
    lensUnlock = engine::CallAfter(
        *this, LensLockSeconds, [](MakeupTargets& self) { self._isCollisionLocked = false; }, true);
    if (auto* previous = PlacedLens.Get(); previous && previous != piece) previous->ResetObject(false, true);
    PlaySparkles();
    auto* lens = piece->GetComponentInParent<LensController>();
    if (_lensTarget) {
        if (lens)
            _lensTarget->SetSprite(lens->Data().LensOnEyeImage);
        else
            engine::Log::Warning("[MakeupTargets] a lens piece without its LensController");
    }
    // Set last, after the previous lens has been read from it and sent home.
    PlacedLens = piece;
}

void MakeupTargets::PlaySparkles() {
    if (_sparkles) _sparkles->Play();
}
