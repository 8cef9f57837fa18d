#pragma once
// The dollhouse beside the diary: which rooms are due to open (checked after each memory unlock by the
// current level), the staged opening of the due rooms when the player enters, the tutorial hand that
// points at the open rooms in turn, and the room and item being edited.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "framework/config/GameEnums.h"
#include "framework/core/SceneSingleton.h"

class DollHouseRoomBase;

class DollhouseManager final : public TulvoSDK::SceneSingleton<DollhouseManager> {
public:
    static inline engine::Event<bool> OnHasRoomToUnlock;  // a room is due; true: the new-room popup opens

    static constexpr float OpeningStartSeconds = 2.0f;  // after entering, before the first room opens
    static constexpr float RoomOpeningSeconds = 2.75f;  // between two openings, and after the last
    static constexpr int BathroomLevel = 4, KitchenLevel = 7, LivingRoomLevel = 10;

    // Scene wiring
    std::vector<engine::Handle<DollHouseRoomBase>> _dollHouseRoomBases;  // index = eRooms value
    engine::Handle<engine::Node> _base;                                  // the house; hidden during levels
    engine::Handle<engine::Node> _tutorial;
    engine::Handle<engine::Node> _tutorialHand;

    // Queries
    eRooms RoomType() const { return _roomType; }  // the room open in the editor
    int ActiveTabIndex() const { return _activeTabIndex; }
    bool HasRoomToUnlock() const { return _hasRoomToUnlock; }
    const std::vector<eRooms>& RoomsToUnlock() const { return _roomsToUnlock; }
    bool IsRoomSwitched() const { return _isRoomSwitched; }  // a room was opened since the last game reset
    bool IsOpening() const { return _roomUnlockRoutine.IsRunning() || _roomTutorialTween.IsActive(); }
    bool IsHandCycling() const { return _handTween.IsActive(); }
    DollHouseRoomBase* Room(eRooms room) const;

    // Commands
    void CheckRoomsToUnlock();
    void ActivateRooms();  // stops a pending or running opening first
    void StartToTutorialSequence();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine OpenRooms();
    void HandMovementTween();
    void StopOpening();
    void StopHand();
    void SetTapAreas(bool on);
    void OnRoomSelected(eRooms room);
    void OnItemSelectionDone();
    void OnLeave();

    eRooms _roomType = eRooms::Bedroom;
    int _activeTabIndex = 0;
    bool _hasRoomToUnlock = false;
    std::vector<eRooms> _roomsToUnlock;
    std::vector<glm::vec3> _roomsForTutorial;
    int _tutorialIndex = 0;
    bool _isRoomSwitched = false;
    engine::Tween _handTween, _roomTutorialTween, _checkTween, _reactivateTween;
    engine::RoutineHandle _roomUnlockRoutine;
    std::vector<engine::Subscription> listeners;
};
