/*
 * Gives SnapPiece the salon's rules: where a design may land, how the hand fetches it and what
 * happens when it is worn or removed. Enabling looks up the target on the salon's hand; a fetch
 * brings the right hand, whose arrival starts the pull.
 */
#include "stages/nails/NailPiece.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/tween/CallAfter.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/girl/WardrobeBookController.h"
#include "stages/hands/AnimIDs.h"
#include "stages/hands/HandController.h"
#include "stages/nails/EnvironmentNailSalon.h"
#include "stages/nails/NailSalonHand.h"

using engine::Node;
using engine::Tween;

void NailPiece::OnEnable() {
    SnapPiece::OnEnable();
    auto self = Self<NailPiece>();
    // A piece still being pulled when a page starts to turn gives up the pull.
    pageRotate = WardrobeBookController::OnPageRotateStarted.Subscribe([self] {
        if (self && self->IsPulling()) self->StopPulling();
    });
    auto* salon = GetComponentInParent<EnvironmentNailSalon>();
    NailSalonHand* hand = salon ? salon->NailHand() : nullptr;
    Node* target = hand ? hand->GetTargetPos(_fingerType, _index) : nullptr;
    if (!target)
        engine::Log::Error("[NailPiece] " + GetNode()->Name() + " has no target for " + EnumName(_fingerType) +
                           " of design set " + std::to_string(_index) + ": it cannot be placed");
    SetTargetNode(target);
}

void NailPiece::OnDisable() {
    pageRotate = {};
    SnapPiece::OnDisable();
}

void NailPiece::TapPlaced() {
    // The reset comes first, so listeners of OnNailRemoved run after it.
    ResetPiece(true);
    OnNailRemoved.Raise(this);
}

void NailPiece::Fetch() {
    auto* hands = HandController::Instance();
    if (!hands) {
        // With no hand to wait for, the pull must be ended here or it would stay open.
        StopPulling();
        return;
    }
    hands->BringRightHandLocal(_rightHandPos ? _rightHandPos.Get() : GetNode(),
                               engine::Bind(this, &NailPiece::Pull, false), nullptr, AnimIDs::HoldID(), 1.0f, false);
}

void NailPiece::PullBegin() {
    auto* salon = GetComponentInParent<EnvironmentNailSalon>();
    // The salon is looked up before this move, while the piece is still in its old place.
    if (NailSalonHand* hand = salon ? salon->NailHand() : nullptr) GetNode()->SetParent(hand->GetNode(), true);
    auto* level = LevelManager::Instance();
    // The scale is 0.44 in the College environment and 0.4 elsewhere or without a level manager.
    bool college = level && level->ActiveEnvironmentType == eEnvironments::College;
    Tween::ScaleTo(GetNode(), college ? PulledScaleCollege : PulledScale, PullScaleSeconds);
}

void NailPiece::Worn() {
    engine::CallAfter(*this, UnlockDelay, [](NailPiece&) {
        if (auto* level = LevelManager::Instance()) level->UnlockInput();
    });
    // Raised at once, while the unlock above still waits 0.25 s.
    OnNailPlaced.Raise(this);
}
