/*
 * Gives one slot its picture and, on a tap, saves its variation and announces it.
 */
#include "meta/dollhouse/DollhouseItemOption.h"

#include "engine/core/Bind.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "meta/dollhouse/DollhouseManager.h"
#include "meta/dollhouse/DollhouseUnlockable.h"

void DollhouseItemOption::Init(eRooms room, int item, int variation) {
    _index = variation;
    if (const auto* data = DollhouseUnlockable::Config(room, item)) {
        // Without market icons the variation pictures serve; a slot past the end of the list keeps
        // its sprite.
        const auto& icons = data->MarketIcons.empty() ? data->ItemVariations : data->MarketIcons;
        if (auto* icon = _icon.Get(); icon && variation < static_cast<int>(icons.size()))
            icon->SetSprite(icons[static_cast<size_t>(variation)]);
    }
    if (auto* button = _selfButton.Get()) {
        button->ResetState();
        button->Setup(engine::Bind(this, &DollhouseItemOption::Select));
    }
}

void DollhouseItemOption::Select() {
    auto* manager = DollhouseManager::Instance();
    auto* prefs = TulvoSDK::PlayerPrefManager::Instance();
    // Room and item are read from the manager at tap time. Saving comes first so that listeners
    // find the new value in the save.
    if (manager && prefs) prefs->UpdateItemType(manager->RoomType(), manager->ActiveTabIndex(), _index);
    OnItemSelected.Raise(_index);
}
