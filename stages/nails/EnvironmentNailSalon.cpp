/*
 * Runs the salon from the table tap to the next button by listening to events of the table, tools,
 * input and photo shoot. Two flags gate the book: when both soap and rasp have reported, the first
 * page turn starts, and from then on drags turn pages. _stageIndex names the open page pair and
 * changes only when a turn has ended. Scene swaps go through Transition, which makes the change at
 * the peak of a fade. The done flag stops page drags and the swipe hint for the photo shoot.
 */
#include "stages/nails/EnvironmentNailSalon.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/InputManager.h"
#include "levelflow/camera/TransitionController.h"
#include "levelflow/helpers/PopupSpawner.h"
#include "levelflow/level/LevelManager.h"
#include "stages/nails/EnvironmentNailSalonTable.h"
#include "stages/nails/NailPhotoshootScene.h"
#include "stages/nails/NailSalonBook.h"
#include "stages/nails/NailSalonCompleteButton.h"
#include "stages/nails/NailSalonHand.h"
#include "stages/nails/NailSalonRasp.h"
#include "stages/nails/NailSalonSoap.h"

using engine::Handle;
using engine::Log;
using engine::Node;
using engine::Tween;

namespace {
// Without a configuration the stage runs on the default-constructed values.
DressingStageVars Dressing() {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? config->Game.DressingStage : DressingStageVars{};
}
}  // namespace

void EnvironmentNailSalon::OnEnable() {
    EnvironmentBase::OnEnable();
    auto on = [this](void (EnvironmentNailSalon::*fn)()) { return engine::Bind(this, fn); };
    salonListeners.push_back(EnvironmentNailSalonTable::OnTableTap.Subscribe(on(&EnvironmentNailSalon::OnTabletap)));
    salonListeners.push_back(
        TulvoSDK::InputManager::OnDrag.Subscribe(engine::Bind(this, &EnvironmentNailSalon::OnDrag)));
    salonListeners.push_back(
        NailSalonRasp::OnRaspUseCompleted.Subscribe(on(&EnvironmentNailSalon::OnRaspUseCompleted)));
    salonListeners.push_back(
        NailSalonSoap::OnSoapCleaningCompleted.Subscribe(on(&EnvironmentNailSalon::OnSoapCleaningCompleted)));
    salonListeners.push_back(
        NailSalonCompleteButton::OnNailDesignDone.Subscribe(on(&EnvironmentNailSalon::OnNailDesignDone)));
    salonListeners.push_back(
        NailPhotoshootScene::OnPhotoshotCompleted.Subscribe(on(&EnvironmentNailSalon::OnPhotoshotCompleted)));
    // Both run on the press: the hint closes, then re-arms for the page now open.
    salonListeners.push_back(
        TulvoSDK::InputManager::OnInputDown.Subscribe(engine::Bind(this, &EnvironmentNailSalon::OnInputDown)));
    // This must stay after the OnInputDown subscription: that handler kills the hint tween, so in
    // the other order it would cancel the delay just armed.
    salonListeners.push_back(
        TulvoSDK::InputManager::OnInputDown.Subscribe(engine::Bind(this, &EnvironmentNailSalon::OnInputUp)));
}

void EnvironmentNailSalon::OnDisable() {
    salonListeners.clear();
    // A delay still running would otherwise open the hint on a disabled salon.
    _swipeHintTween.Kill();
    EnvironmentBase::OnDisable();
}

// ---------------------------------------------------------------------------------------------------
// Arrival and the table

void EnvironmentNailSalon::OnEnvironmentAction() {
    EnvironmentBase::OnEnvironmentAction();
    // The welcome bubbles end by arming the table; without them a connected table is armed at once.
    Handle<EnvironmentNailSalonTable> table(_environmentNailSalonTable);
    // The bubbles may call this much later, so the table is held by a handle and tested again at
    // that moment.
    auto arm = [table] {
        if (table) table->ActivateInteraction();
    };
    // With bubbles the table is armed whether or not it is connected; only the direct path tests
    // IsConnected.
    if (auto* bubbles = _popupSpawner.Get())
        bubbles->SpawnPopups(arm, false, true);
    else if (table && table->IsConnected)
        arm();
}

void EnvironmentNailSalon::OnTabletap() {
    // The focus lasts until the peak of the fade, where OnHalfTransition switches the focus camera
    // off.
    FocusToZone(GetNode());
    Transition(&EnvironmentNailSalon::OnHalfTransition);
}

void EnvironmentNailSalon::OnHalfTransition() {
    if (Node* first = _firstEnvironmentElements.Get()) first->SetActive(false);
    if (Node* design = _nailDesignScene.Get()) design->SetActive(true);
    DisableFocusCam();
}

void EnvironmentNailSalon::Transition(void (EnvironmentNailSalon::*atPeak)()) {
    auto peak = engine::Bind(this, atPeak);
    if (auto* transition = TransitionController::Instance()) {
        transition->Transition(peak, {});
    } else {
        // The change is made at once here, so the episode still moves on when there is nothing to
        // fade with.
        Log::Warning("[EnvironmentNailSalon] no transition controller: the scene changes without a fade");
        peak();
    }
}

// ---------------------------------------------------------------------------------------------------
// Cleaning and pages

void EnvironmentNailSalon::OnSoapCleaningCompleted() {
    _isSoapUsed = true;
    CheckToStart();
}

void EnvironmentNailSalon::OnRaspUseCompleted() {
    _isRaspUsed = true;
    CheckToStart();
}

void EnvironmentNailSalon::CheckToStart() {
    // Both tools end up here, so the first one to finish stops at this line and the second turns
    // page 0 to page 1.
    if (!IsBothUsed()) return;
    if (auto* hand = _nailSalonHand.Get()) hand->CloseCollider();
    TurnPageNext();
}

// Shows the face that the turning sheet uncovers, which belongs to the neighbouring pair. From
// index 1, forward shows the RightPage of pair 2 and back shows the LeftPage of pair 0. An index
// outside the list does nothing.
void EnvironmentNailSalon::PageStartingToRotate(bool isNext) {
    int index = _stageIndex + (isNext ? 1 : -1);
    if (!HasPage(index)) return;
    if (Node* face = (isNext ? _pages[index].RightPage : _pages[index].LeftPage).Get()) face->SetActive(true);
}

// The turning sheet has the RightPage of the open pair on its front and the LeftPage of the next
// pair on its back. From index 1 that is right 1 and left 2, while left 1 is the page to be
// covered and closed at the end. Both pairs must exist, or nothing moves.
void EnvironmentNailSalon::TurnPageNext() {
    auto* book = _nailSalonBook.Get();
    if (!book || !HasPage(_stageIndex) || !HasPage(_stageIndex + 1)) {
        Log::Error("[EnvironmentNailSalon] no page pair after " + std::to_string(_stageIndex) + ": no turn");
        return;
    }
    PageStartingToRotate(true);
    const PageData& now = _pages[_stageIndex];
    Handle<EnvironmentNailSalon> self(this);
    book->TurnPage(
        true, now.RightPage.Get(), _pages[_stageIndex + 1].LeftPage.Get(), {},
        [self] {
            // The index moves only when the turn has ended, so code that runs during the turn
            // still sees the old pair.
            if (self) ++self->_stageIndex;
        },
        now.LeftPage.Get());
}

// Mirror of TurnPageNext: from index 2 the sheet carries left 2 and right 1, and right 2 is closed
// at the end.
void EnvironmentNailSalon::TurnPageBack() {
    auto* book = _nailSalonBook.Get();
    if (!book || !HasPage(_stageIndex) || !HasPage(_stageIndex - 1)) {
        Log::Error("[EnvironmentNailSalon] no page pair before " + std::to_string(_stageIndex) + ": no turn");
        return;
    }
    PageStartingToRotate(false);
    const PageData& now = _pages[_stageIndex];
    Handle<EnvironmentNailSalon> self(this);
    book->TurnPage(
        false, now.LeftPage.Get(), _pages[_stageIndex - 1].RightPage.Get(), {},
        [self] {
            if (self) --self->_stageIndex;
        },
        now.RightPage.Get());
}

void EnvironmentNailSalon::OnDrag(glm::vec2 drag) {
    auto* book = _nailSalonBook.Get();
    auto* level = LevelManager::Instance();
    // A book that is still rotating ignores the drag, so one long swipe can't start a second turn
    // on top of the first. A missing level manager counts as a free hand.
    if (_isDesignDone || !book || book->IsRotating() || (level && level->IsHandBusy) || !IsBothUsed()) return;
    float required = Dressing().RequiredSwipeToRotate;
    // A drag to the left goes forward and one to the right goes back; a drag of exactly the
    // required length does neither.
    if (drag.x < -required) {
        // The last pair has no next one, so the swipe is dropped here quietly instead of reaching
        // the error log in TurnPageNext.
        if (_stageIndex != static_cast<int>(_pages.size()) - 1) TurnPageNext();
    } else if (drag.x > required) {
        // Index 1 is the first design page: swiping back from it would reopen the cleaning page.
        // With four pairs, back swipes work from 2 and 3 only.
        if (_stageIndex != 1) TurnPageBack();
    }
}

// ---------------------------------------------------------------------------------------------------
// Swipe hint

void EnvironmentNailSalon::OnInputDown(glm::vec2) {
    _swipeHintTween.Kill();
    CloseSwipeHint();
}

void EnvironmentNailSalon::OnInputUp(glm::vec2) {
    // Killing the old delay first means that a new press restarts the wait and that two delays
    // never run together.
    _swipeHintTween.Kill();
    if (_stageIndex == 0 || _stageIndex == NoHintPage) return;
    _swipeHintTween =
        Tween::DelayedCall(Dressing().SwipeHintOpenPeriod, engine::Bind(this, &EnvironmentNailSalon::OpenSwipeHint));
}

void EnvironmentNailSalon::OpenSwipeHint() {
    // The press that armed the hint may have turned to a page without it by now.
    if (_stageIndex == 0 || _stageIndex == NoHintPage || _isDesignDone) return;
    if (Node* hint = _swipeHintBase.Get()) hint->SetActive(true);
}

void EnvironmentNailSalon::CloseSwipeHint() {
    if (Node* hint = _swipeHintBase.Get()) hint->SetActive(false);
}

// ---------------------------------------------------------------------------------------------------
// Photo shoot and the end

void EnvironmentNailSalon::OnNailDesignDone() {
    // Set before the fade, so drags are refused at once and a hint delay armed by this same press
    // finds the flag and opens nothing.
    _isDesignDone = true;
    CloseSwipeHint();
    Transition(&EnvironmentNailSalon::OnTransitionHalf);
}

void EnvironmentNailSalon::OnTransitionHalf() {
    if (auto* photo = _nailPhotoshootScene.Get()) {
        photo->GetNode()->SetActive(true);
        // The placed designs are handed over before the design scene is switched off below.
        if (auto* hand = _nailSalonHand.Get()) photo->Init(hand->PlacedFingers());
    }
    if (Node* design = _nailDesignScene.Get()) design->SetActive(false);
}

void EnvironmentNailSalon::OnPhotoshotCompleted() {
    const auto* vars = environmentStageVars();
    // One second is used when the environment has no stage variables.
    float delay = vars ? vars->DelayToCompleteButton : 1.0f;
    Tween::DelayedCall(delay, engine::Bind(this, &EnvironmentNailSalon::ActivateNextButton));
}
