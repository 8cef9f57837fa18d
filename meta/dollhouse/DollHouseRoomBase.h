#pragma once
// One room of the dollhouse: its tap area opens it for editing (the first opening after a game reset
// asks for the "activity_win" interstitial, later ones go through the developer's interstitial hook),
// its lock panel, its furniture pieces, what the room camera follows and where the tutorial hand points.
// Sparkles play once every item of the room is bought.
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tween.h"
#include "framework/config/GameEnums.h"
#include "framework/core/DollHouseEvents.h"

class DollHouseRoomLockPanel;
class DollhouseUnlockable;

// OnRoomSelected (from DollHouseRoomEvents): raised when the room opens, after its items are activated.
class DollHouseRoomBase final : public engine::Behaviour, public DollHouseRoomEvents {
public:
    static constexpr float ItemSetupSeconds = 0.5f;  // after enabling, the pieces read the save

    // Scene wiring
    eRooms _roomType = eRooms::Bedroom;
    engine::Handle<engine::BoxCollider> _selfCollider;  // the room's tap area
    std::vector<engine::Handle<DollhouseUnlockable>> _dollhouseUnlockables;
    engine::Handle<engine::Node> _cameraTarget;
    engine::Handle<DollHouseRoomLockPanel> _dollHouseRoomLockPanel;
    engine::Handle<engine::ParticleSystem> _sparkles;
    engine::Handle<engine::Node> TutorialHandPos;

    // Commands
    void InitRoomState(bool ready);
    void UnlockRoom();
    void SetTapArea(bool on);
    void OpenRoom();

    // Queries
    bool IsTapAreaOn() const;
    bool IsReadyToUnlock() const { return _isReadyToUnlock; }
    bool IsSavedUnlocked() const;
    bool IsFullyPurchased() const;  // every configured item saved unlocked

    void OnPointerDown(engine::PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isReadyToUnlock = false;
    engine::Tween itemSetup;
    engine::Subscription interstitialClosed, itemPurchased;
};
