/*
 * Runs a dollhouse room from locked to opened to fully bought. Lock and purchase state are read
 * from the save on each query; only the ready flag lives here. InitRoomState sets the tap area and
 * lock panel from that state, and a press then leads to OpenRoom, directly or after an
 * interstitial closes. OpenRoom activates the pieces before it raises OnRoomSelected. While
 * enabled, an unfinished room also listens for purchases to notice its last one.
 */
#include "meta/dollhouse/DollHouseRoomBase.h"

#include "engine/core/common/Log.h"
#include "engine/tween/CallAfter.h"
#include "framework/audio/HapticManager.h"
#include "framework/config/GameConfig.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/helpers/VrokStarter.h"
#include "meta/dollhouse/DollHouseItemPurchaseButton.h"
#include "meta/dollhouse/DollHouseRoomLockPanel.h"
#include "meta/dollhouse/DollhouseManager.h"
#include "meta/dollhouse/DollhouseUnlockable.h"
#include "shell/ad/AD.h"

using engine::Handle;

void DollHouseRoomBase::OnEnable() {
    Handle<DollHouseRoomBase> self(this);
    itemSetup = engine::CallAfter(*this, ItemSetupSeconds, [](DollHouseRoomBase& self) {
        for (auto& item : self._dollhouseUnlockables)
            if (auto* piece = item.Get()) piece->Init(self._roomType);
    });
    // A room already complete does not subscribe, so the sparkles mark the moment of completion
    // and do not replay on each enable.
    if (!IsFullyPurchased())
        itemPurchased = DollHouseItemPurchaseButton::OnItemPurchased.Subscribe([self](eRooms room, int) {
            // This works for the last item because the purchase button raises its event only after
            // the save holds the unlock.
            if (!self || room != self->_roomType || !self->IsFullyPurchased()) return;
            self->itemPurchased = {};
            if (auto* sparkles = self->_sparkles.Get()) sparkles->Play();
        });
}

void DollHouseRoomBase::OnDisable() {
    itemSetup.Kill();
    interstitialClosed = {};
    itemPurchased = {};
}

// ---------------------------------------------------------------------------------------------------
// State

bool DollHouseRoomBase::IsSavedUnlocked() const {
    auto* prefs = TulvoSDK::PlayerPrefManager::Instance();
    if (!prefs) return false;
    auto it = prefs->RoomsDict.find(_roomType);
    return it != prefs->RoomsDict.end() && it->second.IsRoomUnlocked;
}

bool DollHouseRoomBase::IsFullyPurchased() const {
    auto* prefs = TulvoSDK::PlayerPrefManager::Instance();
    auto* config = TulvoSDK::GameConfig::Instance();
    if (!prefs || !config) return false;
    auto configured = config->DollHouse.RoomsDict.find(_roomType);
    auto saved = prefs->RoomsDict.find(_roomType);
    if (configured == config->DollHouse.RoomsDict.end() || saved == prefs->RoomsDict.end()) return false;
    const auto& items = saved->second.RoomItems;
    // Counts by the config, not the save: with 5 configured items and 4 saved ones, all unlocked,
    // index 4 fails and the room is unfinished. A room configured with no items counts as
    // complete.
    for (size_t i = 0; i < configured->second.RoomItems.size(); ++i)
        if (i >= items.size() || !items[i].IsUnlocked) return false;
    return true;
}

bool DollHouseRoomBase::IsTapAreaOn() const {
    auto* collider = _selfCollider.Get();
    return collider && collider->Enabled();
}

void DollHouseRoomBase::SetTapArea(bool on) {
    if (auto* collider = _selfCollider.Get()) collider->SetEnabled(on);
}

void DollHouseRoomBase::InitRoomState(bool ready) {
    auto* panel = _dollHouseRoomLockPanel.Get();
    // The save wins over the ready argument: an unlocked room returns here and leaves
    // _isReadyToUnlock untouched.
    if (IsSavedUnlocked()) {
        SetTapArea(true);
        if (panel) panel->HideLockedHud();
        return;
    }
    _isReadyToUnlock = ready;
    SetTapArea(false);
    if (ready && panel) panel->ShowReady();
}

// Leaves the tap area as it is; InitRoomState turns it on once the save reports the room unlocked.
void DollHouseRoomBase::UnlockRoom() {
    if (auto* panel = _dollHouseRoomLockPanel.Get()) panel->UnlockEffect();
    if (auto* haptics = HapticManager::Instance()) haptics->PlayHaptic(eHaptics::StageComplete);
    _isReadyToUnlock = false;
    if (auto* prefs = TulvoSDK::PlayerPrefManager::Instance()) prefs->UpdateRoomData(_roomType);
}

// ---------------------------------------------------------------------------------------------------
// Opening

void DollHouseRoomBase::OnPointerDown(engine::PointerEventData&) {
    if (!IsTapAreaOn()) return;
    // Turned off at once, so a second press cannot open the room again while an interstitial is
    // up.
    SetTapArea(false);
    auto* manager = DollhouseManager::Instance();
    if (manager && manager->IsRoomSwitched()) {
        Handle<DollHouseRoomBase> self(this);
        // Subscribed before the interstitial is requested, because the fallback below raises the
        // event immediately and the room would miss it.
        interstitialClosed = VrokStarter::OnInterstitialClosed.Subscribe([self] {
            if (!self) return;
            // Good for one close only; the event is shared, and a later interstitial must not open
            // this room again.
            self->interstitialClosed = {};
            self->OpenRoom();
        });
        if (auto* vrok = VrokStarter::Instance())
            vrok->ShowInterstitial(VrokStarter::eInterstitialType::DollHouseRoomChange);
        else
            VrokStarter::OnInterstitialClosed.Raise();  // nothing to wait for
        engine::Log::Error("打开房间00");
        return;
    }
    OpenRoom();
    engine::Log::Error("打开房间11");
    Kesh::AD::OpenPlaque("activity_win");
}

void DollHouseRoomBase::OpenRoom() {
    if (auto* haptics = HapticManager::Instance()) haptics->PlayHaptic(eHaptics::ButtonTap);
    for (auto& item : _dollhouseUnlockables)
        if (auto* piece = item.Get()) piece->Activate();
    // The camera target can be null if it is not wired, so listeners have to allow for that.
    OnRoomSelected.Raise(_cameraTarget.Get(), _roomType);
}
