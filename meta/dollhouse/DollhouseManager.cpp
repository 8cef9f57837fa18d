/*
 * Runs the dollhouse from event subscriptions made in OnEnable: it works out which rooms are due,
 * opens them one after another, then sends a tutorial hand round the open rooms.
 * CheckRoomsToUnlock fills _roomsToUnlock, ActivateRooms prepares the rooms and starts OpenRooms
 * after a delay, and OpenRooms empties the list and hands over to StartToTutorialSequence.
 * Choosing a room, starting a level or leaving cuts this chain short through StopOpening and
 * StopHand. The room and tab index kept here tell an option slot which item to save.
 */
#include "meta/dollhouse/DollhouseManager.h"

#include "engine/core/Bind.h"
#include "engine/routine/Routines.h"
#include "engine/tween/CallAfter.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/shapes/Ease.h"
#include "framework/config/GameConfig.h"
#include "framework/core/DollHouseEvents.h"
#include "framework/managers/GameManagerBase.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "meta/DiaryController.h"
#include "meta/dollhouse/DollHouseItemTab.h"
#include "meta/dollhouse/DollHouseRoomBase.h"

using engine::Handle;
using engine::Sequence;
using engine::Tween;

namespace {

const DollHouseVariablesEditor* Vars() {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? &config->DollHouse : nullptr;
}

bool SavedUnlocked(eRooms room) {
    auto* prefs = TulvoSDK::PlayerPrefManager::Instance();
    if (!prefs) return false;
    auto it = prefs->RoomsDict.find(room);
    return it != prefs->RoomsDict.end() && it->second.IsRoomUnlocked;
}

}  // namespace

// A value outside the wired list gives null, and so does a negative one, because the cast turns it
// into a huge index.
DollHouseRoomBase* DollhouseManager::Room(eRooms room) const {
    auto i = static_cast<size_t>(room);
    return i < _dollHouseRoomBases.size() ? _dollHouseRoomBases[i].Get() : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Lifecycle

void DollhouseManager::OnEnable() {
    SceneSingleton::OnEnable();
    Handle<DollhouseManager> self(this);
    listeners.clear();
    listeners.push_back(DiaryController::OnDiaryInitCompleted.Subscribe([self] {
        if (!self) return;
        if (auto* base = self->_base.Get()) base->SetActive(true);
        auto* vars = Vars();
        self->_checkTween.Kill();
        self->_checkTween = Tween::DelayedCall(vars ? vars->DelayToDollHouseButton : 0,
                                               engine::Bind(self, &DollhouseManager::CheckRoomsToUnlock));
    }));
    listeners.push_back(TulvoSDK::GameManagerBase::OnLevelStarted.Subscribe([self] {
        if (!self) return;
        self->StopOpening();
        self->StopHand();
        if (auto* base = self->_base.Get()) base->SetActive(false);
    }));
    listeners.push_back(TulvoSDK::GameManagerBase::OnGameReset.Subscribe([self] {
        if (!self) return;
        self->_isRoomSwitched = false;
        if (auto* base = self->_base.Get()) base->SetActive(true);
    }));
    listeners.push_back(DollHouseButtonEvents::OnDollHouseButton.Subscribe([self] {
        if (!self) return;
        if (auto* tutorial = self->_tutorial.Get()) tutorial->SetActive(false);
        self->ActivateRooms();
    }));
    listeners.push_back(DollHouseRoomEvents::OnRoomSelected.Subscribe([self](engine::Node*, eRooms room) {
        if (self) self->OnRoomSelected(room);
    }));
    listeners.push_back(DollHouseItemTab::OnTabChanged.Subscribe([self](int i) {
        if (self) self->_activeTabIndex = i;
    }));
    listeners.push_back(DollhouseScreenEvents::OnItemSelectionDone.Subscribe(
        engine::Bind(self, &DollhouseManager::OnItemSelectionDone)));
    listeners.push_back(DollHouseToDiaryButtonEvents::OnDollHouseToHomeButton.Subscribe(
        engine::Bind(self, &DollhouseManager::OnLeave)));
}

void DollhouseManager::OnDisable() {
    // Subscriptions go first, so no event can start new work while the tweens are being stopped.
    listeners.clear();
    StopOpening();
    StopHand();
    _checkTween.Kill();
    _reactivateTween.Kill();
    SceneSingleton::OnDisable();
}

// ---------------------------------------------------------------------------------------------------
// Room check and opening

void DollhouseManager::CheckRoomsToUnlock() {
    _roomsToUnlock.clear();
    _hasRoomToUnlock = false;
    auto* prefs = TulvoSDK::PlayerPrefManager::Instance();
    // Without a save the level reads 0, below the lowest threshold of 4, so nothing is due.
    const int level = prefs ? prefs->CurrentLevel() : 0;
    const std::pair<eRooms, int> rules[] = {
        {eRooms::Bathroom, BathroomLevel}, {eRooms::Kitchen, KitchenLevel}, {eRooms::LivingRoom, LivingRoomLevel}};
    for (auto [room, threshold] : rules) {
        if (level < threshold || SavedUnlocked(room)) continue;
        _hasRoomToUnlock = true;
        _roomsToUnlock.push_back(room);
        // One event goes out per due room, and only an exact level match sends true. At level 7
        // with the bathroom still locked, the bathroom raises false (7 is past 4) and the kitchen
        // raises true.
        OnHasRoomToUnlock.Raise(level == threshold);
    }
}

void DollhouseManager::ActivateRooms() {
    StopOpening();  // two openings never run side by side
    for (auto& room : _dollHouseRoomBases)
        if (auto* r = room.Get())
            r->InitRoomState(std::find(_roomsToUnlock.begin(), _roomsToUnlock.end(), r->_roomType) !=
                             _roomsToUnlock.end());
    _roomTutorialTween = engine::CallAfter(*this, OpeningStartSeconds, [](DollhouseManager& self) {
        self._roomUnlockRoutine = engine::StartRoutine(self, self.OpenRooms());
    });
}

engine::Routine DollhouseManager::OpenRooms() {
    // Loops over a copy because the routine sleeps between rooms, and CheckRoomsToUnlock may
    // rewrite the member list meanwhile, which would invalidate the iterators. With two rooms due,
    // they open about 2 s and 4.75 s after entering, and their tap areas come on after 7.5 s and
    // one more frame.
    for (eRooms room : std::vector<eRooms>(_roomsToUnlock)) {
        if (auto* r = Room(room)) r->UnlockRoom();
        co_await engine::WaitForSeconds(RoomOpeningSeconds);
    }
    co_await engine::NextFrame();
    for (eRooms room : _roomsToUnlock)
        if (auto* r = Room(room)) r->SetTapArea(true);
    // Cleared only at the end: an opening stopped halfway leaves its rooms listed, and the next
    // ActivateRooms takes them up again.
    _roomsToUnlock.clear();
    StartToTutorialSequence();
}

void DollhouseManager::StopOpening() {
    // An opening is either waiting in the tween or running in the routine, so both must be
    // stopped.
    _roomTutorialTween.Kill();
    engine::StopRoutine(_roomUnlockRoutine);
    _roomUnlockRoutine = {};
}

void DollhouseManager::SetTapAreas(bool on) {
    for (auto& room : _dollHouseRoomBases)
        if (auto* r = room.Get()) r->SetTapArea(on);
}

// ---------------------------------------------------------------------------------------------------
// Tutorial hand

void DollhouseManager::StartToTutorialSequence() {
    _roomsForTutorial.clear();
    for (auto& room : _dollHouseRoomBases)
        if (auto* r = room.Get(); r && r->IsSavedUnlocked() && r->TutorialHandPos)
            _roomsForTutorial.push_back(r->TutorialHandPos->Position());
    StopHand();
    engine::Node* hand = _tutorialHand.Get();
    if (_roomsForTutorial.empty() || !hand) return;  // no open room to point at: the hand stays hidden
    if (auto* tutorial = _tutorial.Get()) tutorial->SetActive(true);
    _tutorialIndex = 0;
    hand->SetPosition(_roomsForTutorial[0]);
    hand->SetLocalScale(glm::vec3(1));
    HandMovementTween();
}

void DollhouseManager::HandMovementTween() {
    engine::Node* hand = _tutorialHand.Get();
    if (!hand || _roomsForTutorial.empty()) return;
    // The index only grows and the modulo below wraps it: with three rooms the hand goes to 1, 2,
    // 0, 1 and so on; with one room it stays at 0.
    ++_tutorialIndex;
    glm::vec3 at = _roomsForTutorial[static_cast<size_t>(_tutorialIndex) % _roomsForTutorial.size()];
    Handle<engine::Node> h(hand);
    auto scale = [h](float to) { return Tween::ScaleTo(h, to, 0.325f).SetEase(engine::Ease::OutSine); };
    // One stop lasts 4 x 0.225 + 3 x 0.325 = 1.875 s: the hand jumps to the room, shrinks to 0.875
    // and grows back, like a press. Completion calls this method again, which keeps the hand going
    // until StopHand kills the tween.
    _handTween = Sequence::Create()
                     .AppendCallback([h, at] {
                         if (h) h->SetPosition(at);
                     })
                     .AppendInterval(0.225f)
                     .Append(scale(1))
                     .AppendInterval(0.225f)
                     .Append(scale(0.875f))
                     .AppendInterval(0.225f)
                     .Append(scale(1))
                     .AppendInterval(0.225f)
                     .OnComplete(engine::Bind(this, &DollhouseManager::HandMovementTween));
}

void DollhouseManager::StopHand() {
    _handTween.Kill();
    if (auto* hand = _tutorialHand.Get()) engine::TweenManager::KillTarget(hand);
}

// ---------------------------------------------------------------------------------------------------
// Editing

void DollhouseManager::OnRoomSelected(eRooms room) {
    // An opening still in progress would otherwise turn tap areas back on and restart the hand
    // during editing.
    StopOpening();
    _roomType = room;
    SetTapAreas(false);
    StopHand();
    if (auto* tutorial = _tutorial.Get()) tutorial->SetActive(false);
    _isRoomSwitched = true;
}

void DollhouseManager::OnItemSelectionDone() {
    _activeTabIndex = 0;
    auto* vars = Vars();
    _reactivateTween.Kill();
    _reactivateTween = engine::CallAfter(*this, vars ? vars->DelayToReactivateRooms : 0, [](DollhouseManager& self) {
        // This schedules OpenRooms even with nothing due, and OpenRooms ends by starting the hand
        // again. The direct call below shows the hand without waiting for that.
        self.ActivateRooms();
        self.StartToTutorialSequence();
    });
}

void DollhouseManager::OnLeave() {
    StopOpening();
    // A return to the house scheduled by a finished edit must not fire after the player has left.
    _reactivateTween.Kill();
    StopHand();
    if (auto* tutorial = _tutorial.Get()) tutorial->SetActive(false);
    SetTapAreas(false);
}
