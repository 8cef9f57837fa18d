/*
 * Takes the salon's photo in a chain of callbacks. Init first shows the worn designs on the photo
 * hand; the capture button then asks for a flash, and the flash's answer swaps the background for
 * the frame. After a short delay the likes count up, and their end shrinks the picture and raises
 * OnPhotoshotCompleted. Each step is started by the one before it, so a break in the chain leaves
 * the shoot unfinished.
 */
#include "stages/nails/NailPhotoshootScene.h"

#include <cmath>

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/tween/Tween.h"
#include "framework/config/GameConfig.h"
#include "framework/prefs/PlayerPrefManagerBase.h"
#include "levelflow/camera/TransitionController.h"
#include "stages/nails/NailCaptureButton.h"
#include "stages/nails/NailPiece.h"

using engine::Handle;
using engine::Log;
using engine::Node;
using engine::Tween;

void NailPhotoshootScene::OnEnable() {
    auto* config = TulvoSDK::GameConfig::Instance();
    int doll = TulvoSDK::PlayerPrefManagerBase::SelectedDoll();
    // The selected doll is an index into Hands: with three sprites, dolls 0 to 2 are valid, and
    // doll 3 is logged and leaves the hand's sprite as it was.
    if (config && doll >= 0 && doll < static_cast<int>(config->Environments.NailSalon.Hands.size())) {
        if (auto* hand = _hand.Get()) hand->SetSprite(config->Environments.NailSalon.Hands[static_cast<size_t>(doll)]);
    } else {
        Log::Error("[NailPhotoshootScene] Environments.NailSalon.Hands has no sprite for doll " + std::to_string(doll));
    }
    capture = NailCaptureButton::OnNailCapture.Subscribe(engine::Bind(this, &NailPhotoshootScene::OnNailCapture));
}

void NailPhotoshootScene::OnDisable() {
    capture = {};
    // The scene may be disabled between the press and the flash, when this subscription is still
    // open.
    flashAppeared = {};
}

// The design set picks the entry of Nails and the finger picks the nail in it, which is made
// opaque white. A piece without a match is logged and skipped, so the others still appear.
void NailPhotoshootScene::Init(const std::vector<Handle<NailPiece>>& placedNails) {
    for (const auto& handle : placedNails) {
        NailPiece* piece = handle.Get();
        if (!piece) continue;
        int set = piece->NailIndex();
        if (set < 0 || set >= static_cast<int>(Nails.size())) {
            Log::Error("[NailPhotoshootScene] no design set " + std::to_string(set) + " on the photo hand");
            continue;
        }
        auto& fingers = Nails[static_cast<size_t>(set)].FingersDict;
        auto it = fingers.find(piece->FingerType());
        if (it == fingers.end() || !it->second) {
            Log::Error("[NailPhotoshootScene] design set " + std::to_string(set) + " has no " +
                       EnumName(piece->FingerType()) + " nail on the photo hand");
            continue;
        }
        it->second->SetColor(engine::Color(1, 1, 1, 1));
    }
}

void NailPhotoshootScene::OnNailCapture() {
    // Subscribed before the flash is raised, because the answer could come during the Raise
    // itself.
    flashAppeared =
        TransitionController::OnFlashAppeared.Subscribe(engine::Bind(this, &NailPhotoshootScene::OnFlashAppeared));
    if (TransitionController::OnFlash.HasListeners()) {
        TransitionController::OnFlash.Raise();
    } else {
        Log::Warning("[NailPhotoshootScene] no flash in this scene: the photo is taken without it");
        OnFlashAppeared();
    }
}

void NailPhotoshootScene::OnFlashAppeared() {
    if (Node* bg = _bigBG.Get()) bg->SetActive(false);
    if (Node* table = _table.Get()) table->SetActive(false);
    // Ends the subscription after one use, so a later flash can't start the likes again.
    flashAppeared = {};
    if (Node* frame = _frame.Get()) frame->SetActive(true);
    Tween::DelayedCall(FrameToLikesDelay, engine::Bind(this, &NailPhotoshootScene::OnFullTransition));
}

void NailPhotoshootScene::OnFullTransition() {
    if (auto* hearts = _LikePArticle.Get()) hearts->Play();
    Handle<engine::Text> label = _likeCount;
    Tween::Float(0, LikesTarget, LikesSeconds,
                 [label](float value) {
                     // Rounding gives whole numbers: 249.6 shows as 250.
                     if (label) label->SetText(std::to_string(std::lround(value)));
                 })
        .SetTarget(this)
        .OnComplete(engine::Bind(this, &NailPhotoshootScene::AfterLikes));
}

void NailPhotoshootScene::AfterLikes() {
    if (Node* picture = _smallBG.Get()) {
        Tween::LocalMoveTo(picture, ShrinkPosition, ShrinkSeconds);
        Tween::ScaleTo(picture, ShrinkScale, ShrinkSeconds);
    }
    // Raised as the shrink starts, not when it ends, so listeners run while the picture is still
    // moving.
    OnPhotoshotCompleted.Raise();
}

// Rebuilds Nails from the hierarchy. Child order is the numbering: child 2 of set 1 becomes the
// Middle nail of design set 1.
void NailPhotoshootScene::SetRef(Node* parent) {
    Nails.clear();
    if (!parent) return;
    for (size_t s = 0; s < parent->ChildCount(); ++s) {
        Node* set = parent->Child(s);
        NailsClass entry;
        for (size_t k = 0; k < set->ChildCount() && k < 5; ++k)
            if (auto* sprite = set->Child(k)->GetComponent<engine::SpriteRenderer>())
                entry.FingersDict[static_cast<eFingers>(k)] = sprite;
        // A set without sprites is added too, since skipping it would shift the index of each set
        // after it.
        Nails.push_back(std::move(entry));
    }
}
