/*
 * Turns editor events into what the dollhouse screen shows. Choosing a room sets _activeRoom, lays
 * out the tabs and selects tab 0; a tab change runs OpenOptions, which fills the slots and places
 * the frame; a choice moves the frame, and a purchase updates the tab and picks the first option.
 * OnDone ends the edit by raising OnItemSelectionDone, which DollhouseManager, the furniture
 * pieces and the diary button answer.
 */
#include "meta/dollhouse/Screen_Dollhouse.h"

#include "engine/core/Bind.h"
#include "engine/tween/Sequence.h"
#include "framework/config/GameConfig.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/helpers/BraloExtensions.h"
#include "meta/dollhouse/DollHouseItemPurchaseButton.h"
#include "meta/dollhouse/DollHouseItemTab.h"
#include "meta/dollhouse/DollhouseItemOption.h"
#include "meta/dollhouse/DollhouseManager.h"
#include "meta/dollhouse/DollhouseUnlockable.h"

using engine::Handle;
using engine::Tween;

namespace {

// Null means nothing is saved for that item, which the callers treat as locked with variation 0.
const TulvoSDK::ItemData* Saved(eRooms room, int item) {
    auto* prefs = TulvoSDK::PlayerPrefManager::Instance();
    if (!prefs) return nullptr;
    auto it = prefs->RoomsDict.find(room);
    if (it == prefs->RoomsDict.end() || item < 0 || item >= static_cast<int>(it->second.RoomItems.size()))
        return nullptr;
    return &it->second.RoomItems[static_cast<size_t>(item)];
}

int ItemCount(eRooms room) {
    auto* config = TulvoSDK::GameConfig::Instance();
    if (!config) return 0;
    auto it = config->DollHouse.RoomsDict.find(room);
    return it == config->DollHouse.RoomsDict.end() ? 0 : static_cast<int>(it->second.RoomItems.size());
}

}  // namespace

void Screen_Dollhouse::OnEnable() {
    ScreenBase::OnEnable();
    Handle<Screen_Dollhouse> self(this);
    listeners.clear();
    listeners.push_back(DollHouseRoomEvents::OnRoomSelected.Subscribe([self](engine::Node*, eRooms room) {
        if (self) self->OnRoomSelected(room);
    }));
    listeners.push_back(DollHouseItemTab::OnTabChanged.Subscribe(engine::Bind(self, &Screen_Dollhouse::OpenOptions)));
    listeners.push_back(
        DollhouseItemOption::OnItemSelected.Subscribe(engine::Bind(self, &Screen_Dollhouse::MoveFrame)));
    listeners.push_back(
        DollHouseItemPurchaseButton::OnItemPurchased.Subscribe(engine::Bind(self, &Screen_Dollhouse::OnItemPurchased)));
    listeners.push_back(DollHouseToDiaryButtonEvents::OnDollHouseToHomeButton.Subscribe([self] {
        if (!self) return;
        // A room's delayed build must not show the controls while the screen is closing.
        self->buildLater.Kill();
        self->Close();
    }));
    // No room is chosen yet, so the editing controls start hidden and OnRoomSelected brings them
    // in.
    if (auto* done = _doneButton.Get()) done->GetNode()->SetActive(false);
    if (auto* options = _itemOptionsCanvas.Get()) options->GetNode()->SetActive(false);
    if (auto* panel = _tabPurchaseScreen.Get()) panel->SetActive(false);
    for (auto& tab : _tabButtons)
        if (auto* t = tab.Get()) t->GetNode()->SetActive(false);
}

void Screen_Dollhouse::OnDisable() {
    listeners.clear();
    buildLater.Kill();
    frameTween.Kill();
    ScreenBase::OnDisable();
}

void Screen_Dollhouse::OnRoomSelected(eRooms room) {
    const int count = ItemCount(room);
    if (auto* layout = _horizontalLayoutGroup.Get())
        layout->SetSpacing(static_cast<float>(count == 5 ? _spaceWith5 : _spaceWith6));
    _activeRoom = room;
    buildLater.Kill();
    buildLater = Tween::DelayedCall(BuildSeconds, [self = Handle<Screen_Dollhouse>(this)] {
        if (!self) return;
        if (auto* done = self->_doneButton.Get()) {
            done->GetNode()->SetActive(true);
            done->ResetState();
            done->Setup(engine::Bind(self, &Screen_Dollhouse::OnDone));
        }
        if (auto* options = self->_itemOptionsCanvas.Get()) BraloExtensions::FadeIn(options);
    });
    for (int i = 0; i < static_cast<int>(_tabButtons.size()); ++i) {
        auto* tab = _tabButtons[static_cast<size_t>(i)].Get();
        if (!tab) continue;
        // With 7 wired tabs and 5 items, tabs 0 to 4 show and 5 and 6 are hidden, so none stay
        // behind from a larger room.
        tab->GetNode()->SetActive(i < count);
        if (i < count) {
            const auto* saved = Saved(room, i);
            tab->Init(i, room, saved && saved->IsUnlocked);
        }
    }
    // Comes last because the tabs and _activeRoom must belong to the new room before its first tab
    // is selected.
    DollHouseItemTab::OnSelfButton(0, true);  // also opens item 0's options
}

void Screen_Dollhouse::OpenOptions(int item) {
    // A slot's position in _itemOptions is its variation number. The subtraction works only
    // because option is a reference into the vector; a copy would have an unrelated address.
    for (auto& option : _itemOptions)
        if (auto* o = option.Get()) o->Init(_activeRoom, item, static_cast<int>(&option - _itemOptions.data()));
    const auto* saved = Saved(_activeRoom, item);
    // This is the check the furniture piece uses too, so an invalid saved number puts the frame on
    // slot 0 and the piece on picture 0.
    MoveFrame(DollhouseUnlockable::SafeVariation(_activeRoom, item, saved ? saved->ItemVariationIndex : 0));
    auto* panel = _tabPurchaseScreen.Get();
    if (saved && saved->IsUnlocked) {
        if (panel) panel->SetActive(false);
        return;
    }
    if (panel) panel->SetActive(true);
    if (auto* button = _tabPurchaseButton.Get()) button->Init(_activeRoom, item);
}

void Screen_Dollhouse::MoveFrame(int variation) {
    auto* frame = _optionFrame.Get();
    auto* config = TulvoSDK::GameConfig::Instance();
    if (!frame || !config || variation < 0 || variation >= OptionCount()) return;
    auto* option = _itemOptions[static_cast<size_t>(variation)].Get();
    if (!option) return;
    const auto& move = config->DollHouse.FrameMoveTween;
    Handle<engine::Image> h(frame);
    Handle<engine::Node> target(option->GetNode());
    // A killed move may leave the frame half faded; the new one fades from there to 0, then back
    // up to 1.
    frameTween.Kill();
    frameTween = engine::Sequence::Create()
                     .Append(Tween::FadeTo(h, 0, move.Duration).SetEase(move.Ease))
                     .AppendCallback([h, target] {
                         // The jump happens while the frame is invisible. A local position is
                         // copied, so the frame lands on the slot only if both share the same
                         // parent space.
                         if (h && target) h->GetNode()->SetLocalPosition(target->LocalPosition());
                     })
                     .Append(Tween::FadeTo(h, 1, move.Duration).SetEase(move.Ease));
}

void Screen_Dollhouse::OnItemPurchased(eRooms room, int item) {
    // Tabs are reused from room to room with the same indexes, so the room must match as well as
    // the item.
    for (auto& tab : _tabButtons)
        if (auto* t = tab.Get(); t && room == _activeRoom && t->Index() == item && t->GetNode()->ActiveSelf())
            t->SetPurchased();
    auto* manager = DollhouseManager::Instance();
    bool stillSelected =
        manager && manager->RoomType() == room && manager->ActiveTabIndex() == item && room == _activeRoom;
    if (!stillSelected) return;  // an answer for an item the player has left: only its save and tab change
    if (auto* panel = _tabPurchaseScreen.Get()) panel->SetActive(false);
    // Select saves variation 0 and raises OnItemSelected, which moves the frame and updates the
    // piece.
    if (!_itemOptions.empty())
        if (auto* first = _itemOptions[0].Get()) first->Select();
}

void Screen_Dollhouse::OnDone() {
    if (auto* done = _doneButton.Get()) {
        done->ResetState();  // one tap per room opening; the next opening binds it again
        done->GetNode()->SetActive(false);
    }
    // With a canvas group the event is left to the fade's callback; without one it is raised at
    // once, so the edit still ends.
    if (auto* options = _itemOptionsCanvas.Get())
        BraloExtensions::FadeOut(options, [] { OnItemSelectionDone.Raise(); });
    else
        OnItemSelectionDone.Raise();
}
