/*
 * Takes one candidate through a one-way chain: OnPointerDown sends the hand, OnChosen announces
 * him and slides him to the centre, OnAligned arms the swipe, OnDrag starts the paper roll, and
 * BackgroundPulled moves him to where he is dressed. _isSelected and _isPulled mark how far he has
 * come and are not set back here. The hair handlers stand apart from this chain and react to
 * clothing events.
 */
#include "stages/dressing/boy/SelectionBoy.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/tween/Sequence.h"
#include "framework/audio/HapticManager.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/InputManager.h"
#include "framework/prefs/PlayerPrefManagerBase.h"
#include "levelflow/camera/CameraManager.h"
#include "levelflow/level/LevelManager.h"
#include "levelflow/tutorials/TutorialManager.h"
#include "stages/dressing/boy/BoyClothPiece.h"
#include "stages/dressing/boy/StageBoyDressing.h"
#include "stages/hands/AnimIDs.h"
#include "stages/hands/HandController.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

namespace {

// Without a GameConfig the callers get a default-constructed set of values, so they can use the
// result without a test.
DollSelectionStageVars Vars() {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? config->Game.DollSelectionStage : DollSelectionStageVars{};
}

// Null means no config or no such entry. With three boys, indices 0 to 2 pass; a negative index is
// turned away before the cast to size_t, which would make it a huge number.
const DollData* BoyAssets(int index) {
    auto* config = TulvoSDK::GameConfig::Instance();
    if (!config || index < 0 || index >= static_cast<int>(config->Assets.Boys.size())) return nullptr;
    return &config->Assets.Boys[static_cast<size_t>(index)];
}

void SwitchCamera(CameraManager::eCameras camera) {
    if (auto* cameras = CameraManager::Instance()) cameras->SwitchCamera(camera, false);
}

}  // namespace

void SelectionBoy::OnEnable() {
    Handle<SelectionBoy> self(this);
    listeners.push_back(TulvoSDK::InputManager::OnDrag.Subscribe(engine::Bind(self, &SelectionBoy::OnDrag)));
    listeners.push_back(LevelManager::OnBoyClothPlaced.Subscribe([self](WornPiece* piece) {
        if (self) self->OnBoyClothPlaced(dynamic_cast<BoyClothPiece*>(piece));
    }));
    listeners.push_back(BoyClothPiece::OnClothReset.Subscribe(engine::Bind(self, &SelectionBoy::OnClothReset)));
}

void SelectionBoy::OnDisable() { listeners.clear(); }

void SelectionBoy::InitDoll(int index) {
    // Stored before the lookup, so Index() gives his place in the stage's list even when there are
    // no assets for him; that number is saved as the player's choice.
    _index = index;
    const DollData* assets = BoyAssets(index);
    if (!assets) {
        engine::Log::Error("[SelectionBoy] Assets.Boys has no entry " + std::to_string(index) + ": scene sprites kept");
        return;
    }
    if (auto* body = Doll.Get()) body->SetSprite(assets->Doll);
    if (auto* hair = _hairSprite.Get()) hair->SetSprite(assets->DollHair);
    if (auto* paper = _selfMesh.Get()) paper->SetSprite(assets->DollBG);
}

void SelectionBoy::OnPointerDown(engine::PointerEventData&) {
    auto* stage = GetComponentInParent<StageBoyDressing>();
    // One boy at a time: a second tap while the hand is on its way would retarget the cameras.
    if (_isSelected || (stage && stage->IsChoosing())) return;
    if (auto* level = LevelManager::Instance(); level && level->IsInputLocked) return;
    // The stage closes the choice before the hand sets out, which turns off the colliders of its
    // whole list. The boy's own DeactivateCollider afterwards also covers a boy who has no stage
    // above him.
    if (stage) stage->BeginChoosing();
    DeactivateCollider();
    if (auto* haptics = HapticManager::Instance()) haptics->PlayHaptic(eHaptics::DollSelect);
    auto* hands = HandController::Instance();
    if (hands) hands->DeactivateTutorial();
    if (auto* tutorials = TutorialManager::Instance()) tutorials->CloseTutorial();
    if (auto* cameras = CameraManager::Instance()) {
        cameras->SetDollTarget(GetNode());
        cameras->SetCuttingCameraTarget(GetNode());
    }
    DollSelectionStageVars vars = Vars();
    const DefaultTweenPunch& punch = vars.DollSelectPunch;
    Tween::PunchScale(GetNode(), punch.Strength, punch.Tween.Duration, punch.Vibrato, 1).SetEase(punch.Tween.Ease);
    // With no hand to wait for, the choice goes through at once instead of stalling on a callback
    // that would never come.
    if (!hands) {
        OnChosen();
        return;
    }
    hands->SetRightHandAnimation(AnimIDs::SelectIdleID());
    hands->BringRightHand(HandSelectionPos ? HandSelectionPos.Get() : GetNode(),
                          engine::Bind(this, &SelectionBoy::OnChosen), AnimIDs::SelectID(), 1.0f);
}

void SelectionBoy::OnChosen() {
    // The stage's handler for this event records the boy and sends the others away.
    StageBoyDressing::OnDollSelected.Raise(this);
    if (auto* hands = HandController::Instance()) hands->ResetHands();
    DollSelectionStageVars vars = Vars();
    const DefaultTween& align = vars.DollPullAlignTween.Tween;
    // After the delay the node slides to local x 0, and the joined scaling of its first child to 1
    // runs beside the slide with the same duration and ease. OnAligned therefore follows both. The
    // child count is tested because a boy without children has nothing to scale.
    auto sequence =
        engine::Sequence::Create()
            .AppendInterval(vars.DollPullAlignTween.Delay)
            .Append(Tween::LocalMoveAxisTo(GetNode(), engine::Axis::X, 0, align.Duration).SetEase(align.Ease));
    if (GetNode()->ChildCount() > 0)
        sequence.Join(Tween::ScaleTo(GetNode()->Child(0), 1.0f, align.Duration).SetEase(align.Ease));
    sequence.OnComplete(engine::Bind(this, &SelectionBoy::OnAligned));
}

void SelectionBoy::OnAligned() {
    SwitchCamera(CameraManager::eCameras::CuttingStageCamera);
    if (auto* body = Doll.Get()) body->SetSortingOrder(PulledSortingOrder);
    if (auto* tutorials = TutorialManager::Instance())
        tutorials->ActivateTutorial(TutorialManager::eTutorialTypes::SwipeVertical, glm::vec2(0),
                                    Vars().HintBackgroundPull);
    // Set only now, so drags made while the hand approaches or the boy is still sliding do not
    // pull the paper.
    _isSelected = true;
}

void SelectionBoy::OnDrag(glm::vec2 drag) {
    DollSelectionStageVars vars = Vars();
    // Downward drags have a negative y. With a required swipe of 50, a y of -50 is still ignored
    // and -51 pulls. _isPulled lets the roll start once, though further drag events keep arriving
    // during the same swipe.
    if (!_isSelected || _isPulled || drag.y >= -vars.RequiredSwipeToPull) return;
    if (auto* haptics = HapticManager::Instance()) haptics->PlayHaptic(eHaptics::DollBackPulled);
    _isPulled = true;
    if (auto* tutorials = TutorialManager::Instance()) tutorials->CloseTutorial();
    if (auto* hand = _rollHandAnimator.Get()) {
        hand->GetNode()->SetActive(true);
        hand->SetTrigger(AnimIDs::AnimateID());
    }
    // The roll clip's event hands over to BackgroundPulled through the paper's PaperPullAnimationCalls.
    if (auto* roll = _rollAnimator.Get())
        roll->SetTrigger(AnimIDs::AnimateID());
    else
        engine::Log::Warning("[SelectionBoy] " + GetNode()->Name() + " has no paper roll: he stays in his paper");
}

void SelectionBoy::BackgroundPulled() {
    SwitchCamera(CameraManager::eCameras::ClothSelectionCamera);
    // The scale goes to the body sprite's node and the move to the boy's own node, both over the
    // same half second.
    if (Node* body = ClothParent()) Tween::ScaleTo(body, DressingScale, DressingMoveSeconds);
    if (auto* paper = _selfMesh.Get()) paper->GetNode()->SetActive(false);
    Tween::MoveTo(GetNode(), DressingSpot ? DressingSpot->Position() : DressingPosition, DressingMoveSeconds);
    // Raised as the move starts, not when it ends, so listeners such as the book act while he is
    // still on his way.
    OnBoySelectionCompleted.Raise();
}

void SelectionBoy::OnBoyClothPlaced(BoyClothPiece* piece) {
    // The subscription passes on a dynamic_cast result, so a worn piece that is not a
    // BoyClothPiece arrives here as null and is ignored.
    if (piece && piece->ClothType() == eClothTypes::Hair)
        if (auto* hair = _hairSprite.Get()) hair->GetNode()->SetActive(false);
}

void SelectionBoy::OnClothReset(BoyClothPiece* piece) {
    if (!piece || piece->ClothType() != eClothTypes::Hair) return;
    auto* level = LevelManager::Instance();
    // His own hair comes back only while the level's BoyHasDefaultHair is set; otherwise the
    // sprite is left as it is.
    if (level && level->BoyHasDefaultHair)
        if (auto* hair = _hairSprite.Get()) hair->GetNode()->SetActive(true);
}
