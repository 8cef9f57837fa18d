/*
 * Drives one furniture piece: Init sets its saved picture and lock overlay, and between Activate
 * and Deactivate it follows the editor's events. A press selects the piece's tab, the tab event
 * makes it listen for option choices, and each choice goes through ShowVariation and Punch. The
 * option slots use Config and the screen uses SafeVariation, so they work within the same limits
 * as the piece.
 */
#include "meta/dollhouse/DollhouseUnlockable.h"

#include "engine/core/Bind.h"
#include "engine/core/SceneManager.h"
#include "engine/core/common/Log.h"
#include "engine/tween/TweenManager.h"
#include "framework/config/GameConfig.h"
#include "framework/core/DollHouseEvents.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "meta/dollhouse/DollHouseItemPurchaseButton.h"
#include "meta/dollhouse/DollHouseItemTab.h"
#include "meta/dollhouse/DollhouseItemOption.h"
#include "meta/dollhouse/Screen_Dollhouse.h"

using engine::Handle;

const DollHouseVariablesEditor::RoomItemData* DollhouseUnlockable::Config(eRooms room, int item) {
    auto* config = TulvoSDK::GameConfig::Instance();
    if (!config) return nullptr;
    auto it = config->DollHouse.RoomsDict.find(room);
    if (it == config->DollHouse.RoomsDict.end() || item < 0 || item >= static_cast<int>(it->second.RoomItems.size()))
        return nullptr;
    return &it->second.RoomItems[static_cast<size_t>(item)];
}

int DollhouseUnlockable::SafeVariation(eRooms room, int item, int variation) {
    const auto* data = Config(room, item);
    // Without item data the limit is 0, so every value becomes 0 with a warning. With 5 pictures
    // and 4 option slots the limit is 4: a saved 3 passes, a saved 4 becomes 0. If no screen is
    // found, or it has no slots, the pictures alone set the limit.
    int limit = data ? static_cast<int>(data->ItemVariations.size()) : 0;
    if (auto* screen = engine::SceneManager::FindObjectOfType<Screen_Dollhouse>(true);
        screen && screen->OptionCount() > 0)
        limit = std::min(limit, screen->OptionCount());
    if (variation >= 0 && variation < limit) return variation;
    engine::Log::Warning("DollhouseUnlockable: saved variation " + std::to_string(variation) + " of " + EnumName(room) +
                         " item " + std::to_string(item) + " is out of range; showing 0");
    return 0;
}

void DollhouseUnlockable::Init(eRooms room) {
    // Must be set before ShowVariation, which looks up the pictures by _roomType.
    _roomType = room;
    const auto* data = Config(room, ItemIndex);
    auto* prefs = TulvoSDK::PlayerPrefManager::Instance();
    if (!data || !prefs) return;
    auto saved = prefs->RoomsDict.find(room);
    // A room or item absent from the save shows as locked with variation 0.
    bool unlocked = false;
    int variation = 0;
    // A negative ItemIndex can't reach this lookup, because Config has already returned null for
    // it.
    if (saved != prefs->RoomsDict.end() && ItemIndex < static_cast<int>(saved->second.RoomItems.size())) {
        unlocked = saved->second.RoomItems[static_cast<size_t>(ItemIndex)].IsUnlocked;
        variation = saved->second.RoomItems[static_cast<size_t>(ItemIndex)].ItemVariationIndex;
    }
    ShowVariation(SafeVariation(room, ItemIndex, variation));
    if (auto* locked = LockedItemSprite.Get()) {
        locked->SetSprite(data->ItemLocked);
        locked->GetNode()->SetActive(!unlocked);
    }
}

bool DollhouseUnlockable::IsLockedShown() const {
    auto* locked = LockedItemSprite.Get();
    return locked && locked->GetNode()->ActiveSelf();
}

void DollhouseUnlockable::ShowVariation(int variation) {
    const auto* data = Config(_roomType, ItemIndex);
    if (!data || variation < 0 || variation >= static_cast<int>(data->ItemVariations.size())) return;
    if (auto* sprite = ItemSprite.Get()) sprite->SetSprite(data->ItemVariations[static_cast<size_t>(variation)]);
    auto* second = SecondaryItem.Get();
    if (!second) return;
    // The second sprite may have fewer pictures than the first: with 3 and 2, variation 2 hides it
    // instead of leaving the previous picture on show.
    if (variation < static_cast<int>(data->SecondItemVariations.size())) {
        second->GetNode()->SetActive(true);
        second->SetSprite(data->SecondItemVariations[static_cast<size_t>(variation)]);
    } else {
        second->GetNode()->SetActive(false);
    }
}

// ---------------------------------------------------------------------------------------------------
// Editing

void DollhouseUnlockable::Activate() {
    _isActive = true;
    Handle<DollhouseUnlockable> self(this);
    // itemSelected isn't subscribed here: OnTabChanged does that when this piece's own tab opens,
    // so the other pieces ignore option choices.
    tabChanged = DollHouseItemTab::OnTabChanged.Subscribe(engine::Bind(self, &DollhouseUnlockable::OnTabChanged));
    selectionDone =
        DollhouseScreenEvents::OnItemSelectionDone.Subscribe(engine::Bind(self, &DollhouseUnlockable::Deactivate));
    purchased = DollHouseItemPurchaseButton::OnItemPurchased.Subscribe([self](eRooms room, int item) {
        // IsLockedShown also proves that LockedItemSprite is set, which the handler relies on
        // below.
        if (!self || room != self->_roomType || item != self->ItemIndex || !self->IsLockedShown()) return;
        if (auto* sparkles = self->_sparkles.Get()) sparkles->Play();
        self->LockedItemSprite->GetNode()->SetActive(false);
    });
}

void DollhouseUnlockable::Deactivate() {
    _isActive = false;
    if (auto* scaler = _scaler.Get()) scaler->ResetValues();
    tabChanged = {};
    selectionDone = {};
    itemSelected = {};
    purchased = {};
    tapLater.Kill();
}

void DollhouseUnlockable::OnDisable() {
    tabChanged = {};
    selectionDone = {};
    itemSelected = {};
    purchased = {};
    tapLater.Kill();
    punch.Kill();
    _isActive = false;
}

void DollhouseUnlockable::OnPointerDown(engine::PointerEventData&) {
    if (!_isActive) return;
    // Two presses within 0.1 s select the tab once, 0.1 s after the second.
    tapLater.Kill();
    tapLater = engine::Tween::DelayedCall(TapSelectSeconds, [self = Handle<DollhouseUnlockable>(this)] {
        if (self && self->_isActive) DollHouseItemTab::OnSelfButton(self->ItemIndex, true);
    });
}

void DollhouseUnlockable::OnTabChanged(int index) {
    if (index != ItemIndex) {
        if (auto* scaler = _scaler.Get()) scaler->ResetValues();
        itemSelected = {};
        return;
    }
    // Assigning replaces the earlier subscription, so picking the same tab again doesn't make one
    // choice count twice.
    itemSelected =
        DollhouseItemOption::OnItemSelected.Subscribe(engine::Bind(this, &DollhouseUnlockable::OnItemSelected));
    Punch();
}

void DollhouseUnlockable::OnItemSelected(int variation) {
    ShowVariation(variation);
    // After a purchase the screen also selects the first option, so this and the purchase handler
    // can both run. Whichever comes first hides the overlay, and the other then skips the
    // sparkles.
    if (IsLockedShown()) {
        if (auto* sparkles = _sparkles.Get()) sparkles->Play();
        LockedItemSprite->GetNode()->SetActive(false);
    }
    Punch();
}

void DollhouseUnlockable::Punch() {
    auto* config = TulvoSDK::GameConfig::Instance();
    if (!config) return;
    const auto& settings = config->DollHouse.PunchScaleTween;
    // Quick choices replace the running punch rather than stack on it.
    engine::TweenManager::KillTarget(GetNode());
    punch.Kill();
    Handle<DollhouseUnlockable> self(this);
    punch = engine::Tween::PunchScale(Handle<engine::Node>(GetNode()), settings.Strength, settings.Tween.Duration,
                                      PunchVibrato, 1)
                .SetEase(settings.Tween.Ease)
                .OnComplete([self] {
                    // The scaler starts only once the punch is over, and not if the room has
                    // closed meanwhile.
                    if (self && self->_isActive)
                        if (auto* scaler = self->_scaler.Get()) scaler->StartAnimation();
                });
}
