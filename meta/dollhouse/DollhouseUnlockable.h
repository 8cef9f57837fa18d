#pragma once
// A furniture piece in a dollhouse room: shows its saved variation and, until bought, its locked
// overlay. While its room is open it answers the editor: a tap selects its tab, its own tab punches it
// and lets the options change its picture.
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/config/ConfigSections.h"
#include "framework/config/GameEnums.h"
#include "framework/motion/Scaler.h"

class DollhouseUnlockable final : public engine::Behaviour {
public:
    static constexpr float TapSelectSeconds = 0.1f;  // a tap on the piece selects its tab this much later
    static constexpr int PunchVibrato = 10;

    // Scene wiring
    int ItemIndex = 0;
    engine::Handle<engine::SpriteRenderer> ItemSprite;
    engine::Handle<engine::SpriteRenderer> LockedItemSprite;
    engine::Handle<engine::SpriteRenderer> SecondaryItem;  // optional
    engine::Handle<TulvoSDK::Scaler> _scaler;
    engine::Handle<engine::ParticleSystem> _sparkles;

    // Commands
    void Init(eRooms room);  // from the save
    void Activate();         // the room opened: listen to the editor
    void Deactivate();

    // Queries
    bool IsActive() const { return _isActive; }
    bool IsLockedShown() const;
    // The item's configuration, or null outside the configured dollhouse.
    static const DollHouseVariablesEditor::RoomItemData* Config(eRooms room, int item);
    // A saved variation outside the item's pictures or the option slots reads as 0, with a log line.
    static int SafeVariation(eRooms room, int item, int variation);

    void OnPointerDown(engine::PointerEventData& data) override;

protected:
    void OnDisable() override;

private:
    void OnTabChanged(int index);
    void OnItemSelected(int variation);
    void ShowVariation(int variation);
    void Punch();

    eRooms _roomType = eRooms::Bedroom;
    bool _isActive = false;
    engine::Tween tapLater, punch;
    engine::Subscription tabChanged, selectionDone, itemSelected, purchased;
};
