#pragma once
// What the dollhouse tells the framework and the level flow. The dollhouse lives in a higher layer, so
// each of its raisers derives from one of these classes and raises the event through it; the menu
// manager and the camera manager listen here and never include the dollhouse.
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "framework/config/GameEnums.h"

class DollHouseButtonEvents {
public:
    static inline engine::Event<> OnDollHouseButton;  // the player opened the dollhouse from the diary

protected:
    DollHouseButtonEvents() = default;
    ~DollHouseButtonEvents() = default;
};

class DollHouseToDiaryButtonEvents {
public:
    static inline engine::Event<> OnDollHouseToHomeButton;  // the player left the dollhouse for the diary

protected:
    DollHouseToDiaryButtonEvents() = default;
    ~DollHouseToDiaryButtonEvents() = default;
};

class DollHouseRoomEvents {
public:
    // A room opened for editing: what the room camera follows, and the room.
    static inline engine::Event<engine::Node*, eRooms> OnRoomSelected;

protected:
    DollHouseRoomEvents() = default;
    ~DollHouseRoomEvents() = default;
};

class DollhouseScreenEvents {
public:
    static inline engine::Event<> OnItemSelectionDone;  // the editor's done button, after its options fade out

protected:
    DollhouseScreenEvents() = default;
    ~DollhouseScreenEvents() = default;
};
