#pragma once
// The dollhouse editor ("Screen_Dollhouse"): opens with the dollhouse, builds its item tabs and variation
// options when a room opens, moves the frame to the chosen variation, shows the purchase panel over a
// locked item, and its done button (one tap per room opening) returns to the house view.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "framework/buttons/ExtendedButton.h"
#include "framework/config/GameEnums.h"
#include "framework/core/DollHouseEvents.h"
#include "framework/screens/ScreenBase.h"

class DollhouseItemOption;
class DollHouseItemTab;
class DollHouseItemPurchaseButton;

// OnItemSelectionDone (from DollhouseScreenEvents): the camera returns to the house.
class Screen_Dollhouse final : public TulvoSDK::ScreenBase, public DollhouseScreenEvents {
public:
    static constexpr float BuildSeconds = 1.0f;  // after a room opens, the done button and options show

    // Scene wiring
    engine::Handle<TulvoSDK::ExtendedButton> _doneButton;
    engine::Handle<engine::CanvasGroup> _itemOptionsCanvas;
    std::vector<engine::Handle<DollhouseItemOption>> _itemOptions;
    engine::Handle<engine::Image> _optionFrame;
    std::vector<engine::Handle<DollHouseItemTab>> _tabButtons;
    engine::Handle<engine::Node> _tabPurchaseScreen;
    engine::Handle<DollHouseItemPurchaseButton> _tabPurchaseButton;
    engine::Handle<engine::HorizontalLayoutGroup> _horizontalLayoutGroup;
    int _spaceWith5 = 40, _spaceWith6 = 20;

    // Queries
    eRooms ActiveRoom() const { return _activeRoom; }
    int OptionCount() const { return static_cast<int>(_itemOptions.size()); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRoomSelected(eRooms room);
    void OpenOptions(int item);
    void MoveFrame(int variation);
    void OnItemPurchased(eRooms room, int item);
    void OnDone();

    eRooms _activeRoom = eRooms::Bedroom;
    engine::Tween frameTween, buildLater;
    std::vector<engine::Subscription> listeners;
};
