/*
 * Runs a doll's part of the selection as a chain of callbacks: the tap sends the hand, the hand's
 * hold calls Selected, the end of the slide sets _isSelected, a downward drag sets _isPulled and
 * starts the paper animation, and BackgroundPulled plays the bubbles in turn until AfterBubbles
 * asks for the stage's completion. The flags tapped, _isSelected and _isPulled only go from false
 * to true, so a doll accepts one tap and one pull. Missing hands, paper animator or bubbles make
 * the chain skip ahead instead of waiting.
 */
#include "stages/selection/DollController.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "framework/audio/HapticManager.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/GameManagerBase.h"
#include "framework/managers/InputManager.h"
#include "levelflow/camera/CameraManager.h"
#include "levelflow/helpers/PopupController.h"
#include "levelflow/level/LevelManager.h"
#include "levelflow/tutorials/TutorialManager.h"
#include "stages/dressing/SortingGroup.h"
#include "stages/dressing/girl/ClothPiece.h"
#include "stages/dressing/girl/StageDressing.h"
#include "stages/hands/AnimIDs.h"
#include "stages/hands/HandController.h"
#include "stages/selection/DollAssets.h"
#include "stages/selection/StageDollSelection.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

namespace {
// Null without a config; the callers then use default values or leave the step out.
const DollSelectionStageVars* Vars() {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? &config->Game.DollSelectionStage : nullptr;
}
}  // namespace

// ---------------------------------------------------------------------------------------------------
// Lifecycle

void DollController::OnEnable() {
    if (auto* outline = _outlineEffect.Get()) outline->SetOutlineEnabled(false);
    // The listeners capture a handle rather than this, so an event that arrives after the doll is
    // gone does nothing.
    Handle<DollController> self(this);
    listeners.push_back(TulvoSDK::InputManager::OnDrag.Subscribe(engine::Bind(self, &DollController::OnDrag)));
    listeners.push_back(LevelManager::OnHairPlaced.Subscribe([self] {
        if (!self) return;
        // The figure's own hair is optional; when there is one, each hair placement enables and
        // resets it.
        if (ClothPiece* hair = self->DefaultHair.Get()) {
            hair->SetEnabled(true);
            hair->ResetPiece(false);
        }
    }));
    listeners.push_back(LevelManager::OnClothPlaced.Subscribe([self] {
        if (self && self->_outlineEffect) self->_outlineEffect->Refresh();
    }));
    listeners.push_back(StageDressing::OnDressingStageCompleted.Subscribe([self] {
        if (self && self->_outlineEffect) self->_outlineEffect->SetOutlineEnabled(false);
    }));
}

// Clearing the vector ends the subscriptions; OnEnable makes new ones, so they do not pile up when
// the doll is switched off and on.
void DollController::OnDisable() { listeners.clear(); }

void DollController::InitDoll(int index) {
    const DollData* data = DollAssets::Doll(index);
    // Null means no config or an empty list; the pictures already set then stay.
    if (!data) return;
    if (Doll) Doll->SetSprite(data->Doll);
    if (ClothPiece* hair = DefaultHair.Get())
        if (auto* sprite = hair->ClothSprite()) sprite->SetSprite(data->DollHair);
    if (_selfMesh) _selfMesh->SetSprite(data->DollBG);
}

// ---------------------------------------------------------------------------------------------------
// Tap and selection

void DollController::OnPointerDown(engine::PointerEventData&) {
    // The flag stops a second press even when SelfCollider is unset and there is no collider to
    // switch off.
    if (tapped) return;
    tapped = true;
    auto* game = TulvoSDK::GameManagerBase::Instance();
    if (game && game->GameState != TulvoSDK::eGameState::Playing) game->StartGame();
    if (auto* haptics = HapticManager::Instance()) haptics->PlayHaptic(eHaptics::DollSelect);
    DeactivateCollider();
    // The stage is searched for among the parents, so the doll must sit below it in the node tree
    // for the other candidates to be stopped.
    if (auto* stage = GetNode()->GetComponentInParent<StageDollSelection>()) stage->DeactivateCandidates();
    auto* hands = HandController::Instance();
    if (hands) hands->DeactivateTutorial();
    if (auto* cameras = CameraManager::Instance()) {
        cameras->SetDollTarget(GetNode());
        cameras->SetCuttingCameraTarget(GetNode());
    }
    if (auto* tutorials = TutorialManager::Instance()) tutorials->CloseTutorial();
    if (const auto* vars = Vars()) {
        const DefaultTweenPunch& punch = vars->DollSelectPunch;
        Tween::PunchScale(GetNode(), punch.Strength, punch.Tween.Duration, punch.Vibrato, 1).SetEase(punch.Tween.Ease);
    }
    if (!hands) {
        engine::Log::Warning("[DollController] no hands: the doll is chosen at once");
        Selected();
        return;
    }
    hands->SetRightHandAnimation(AnimIDs::SelectIdleID());
    // The hand goes to HandSelectionPos, or to the doll's own node when that is unset. Selected
    // runs from the hand's callback, not from this call.
    hands->BringRightHand(HandSelectionPos ? HandSelectionPos.Get() : GetNode(),
                          engine::Bind(this, &DollController::Selected), AnimIDs::SelectID(), 1.0f);
}

void DollController::Selected() {
    // The event goes out at the hand's hold, but _isSelected is set only after the slide, so
    // IsSelected() is still false when listeners hear of the choice.
    StageDollSelection::OnDollSelected.Raise(this);
    if (auto* hands = HandController::Instance()) hands->ResetHands();
    const auto* vars = Vars();
    DefaultTweenDelay align = vars ? vars->DollPullAlignTween : DefaultTweenDelay{};
    Node* self = GetNode();
    Handle<DollController> handle(this);
    // The delay and the slide of local x to 0 follow the config; the MoveTo after them takes a
    // fixed 0.1 s to bring her to the origin.
    engine::Sequence::Create()
        .AppendInterval(align.Delay)
        .Append(Tween::LocalMoveAxisTo(self, engine::Axis::X, 0, align.Tween.Duration).SetEase(align.Tween.Ease))
        .Append(Tween::MoveTo(self, glm::vec3(0), OriginMoveSeconds))
        .AppendCallback([handle] {
            if (!handle) return;
            if (auto* group = handle->_sortingGroup.Get()) group->SetEnabled(false);
            if (auto* doll = handle->Doll.Get()) doll->SetSortingOrder(MiddleSortingOrder);
            OnBackgroundPull.Raise();
            if (auto* tutorials = TutorialManager::Instance()) {
                const auto* v = Vars();
                tutorials->ActivateTutorial(TutorialManager::eTutorialTypes::SwipeVertical, glm::vec2(0),
                                            v ? v->HintBackgroundPull : std::string());
            }
            // From here OnDrag accepts a pull. A swipe made while she is still sliding is ignored,
            // and the hint above appears only once a swipe can work.
            handle->_isSelected = true;
        })
        .SetTarget(this);
    // Runs right away, not after the slide, because the sequence above is only scheduled here.
    if (auto* level = LevelManager::Instance()) level->SetActiveDoll(Base ? Base.Get() : self);
}

// ---------------------------------------------------------------------------------------------------
// The paper pull and the bubbles

void DollController::OnDrag(glm::vec2 drag) {
    const auto* vars = Vars();
    // Downward is negative y. With a threshold of 50, a drag of -50 is still ignored and -51
    // pulls. Drags are not added up: a single event has to pass the threshold by itself.
    if (!_isSelected || _isPulled || !vars || drag.y >= -vars->RequiredSwipeToPull) return;
    if (auto* haptics = HapticManager::Instance()) haptics->PlayHaptic(eHaptics::DollBackPulled);
    // Set before the animation is triggered, so the further drag events of the same swipe cannot
    // trigger it again.
    _isPulled = true;
    if (auto* tutorials = TutorialManager::Instance()) tutorials->CloseTutorial();
    if (auto* outline = _outlineEffect.Get()) outline->SetOutlineEnabled(true);
    if (auto* hand = _rollHandAnimator.Get()) {
        hand->GetNode()->SetActive(true);
        hand->SetTrigger(AnimIDs::AnimateID());
    }
    // With an animator, the bubbles wait for PaperPullAnimationCalls, which calls BackgroundPulled
    // on its connected doll after the clip's event.
    if (auto* paper = _rollAnimator.Get())
        paper->SetTrigger(AnimIDs::AnimateID());
    else
        BackgroundPulled();  // no paper animation to wait for
}

void DollController::BackgroundPulled() { PlayBubble(0); }

// Each bubble's callback starts the next index, so they play one after another. The chain ends at
// the shorter list: with 3 texts and 2 controllers it plays 0 and 1, and index 2 goes to
// AfterBubbles. An unset controller is passed over together with its text.
void DollController::PlayBubble(size_t index) {
    const auto* vars = Vars();
    size_t texts = vars ? vars->PopupTexts.size() : 0;
    // Tested on the first index only, so a shortage is logged once per chain and not at each
    // bubble.
    if (index == 0 && (texts < 3 || _popupControllers.size() < 3))
        engine::Log::Warning("[DollController] " + std::to_string(_popupControllers.size()) + " bubbles and " +
                             std::to_string(texts) + " texts: the missing ones are skipped");
    if (index >= texts || index >= _popupControllers.size()) {
        AfterBubbles();
        return;
    }
    PopupController* bubble = _popupControllers[index].Get();
    if (!bubble) {
        PlayBubble(index + 1);
        return;
    }
    bubble->GetNode()->SetActive(true);
    bubble->ActivatePopup(vars->PopupTexts[index], engine::Bind(this, &DollController::PlayBubble, index + 1));
}

// Works with two nested timers. The first leaves the bubbles standing for DelayAfterAllPopups and
// then shrinks them; the second waits twice the shrink time, 0.4 s for a 0.2 s tween, before it
// asks for completion and moves her. Without a config neither timer starts.
void DollController::AfterBubbles() {
    auto* config = TulvoSDK::GameConfig::Instance();
    if (!config) return;
    const DollSelectionStageVars& vars = config->Game.DollSelectionStage;
    DefaultTween hide = config->Tweens.DefaultDisppearTween;
    Handle<DollController> self(this);
    Tween::DelayedCall(vars.DelayAfterAllPopups, [self, hide] {
        if (!self) return;
        for (auto& bubble : self->_popupControllers)
            if (bubble) Tween::ScaleTo(bubble->GetNode(), 0.0f, hide.Duration).SetEase(hide.Ease);
        if (auto* level = LevelManager::Instance()) level->CloseHongBaoGo();
        Tween::DelayedCall(hide.Duration * 2, [self] {
            if (!self) return;
            auto* level = LevelManager::Instance();
            auto* config = TulvoSDK::GameConfig::Instance();
            if (!level || !config) return;
            // Completion is requested before the dressing place is looked up, so an unset place
            // costs only the move.
            level->CompleteStage(eCompleteRequest::Internal);
            Node* place = level->DollDressingPos.Get();
            if (!place) return;
            const DefaultTween& center = config->Game.DollSelectionStage.DollCenterAlignTween;
            Tween::MoveTo(self->GetNode(), place->Position(), center.Duration).SetEase(center.Ease);
            // The move works on her own node but the scale on the picture's node, so the place's
            // local scale is applied to the picture.
            if (auto* doll = self->Doll.Get())
                Tween::ScaleTo(doll->GetNode(), place->LocalScale(), center.Duration).SetEase(center.Ease);
        }).SetTarget(self.Get());
    }).SetTarget(this);
}
