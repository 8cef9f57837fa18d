#pragma once
// One item tab of the dollhouse editor: its icon, colours by (selected, purchased), and the lift of the
// selected tab. A player's tap on a tab also asks for the "activity_fail" interstitial.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "framework/buttons/ExtendedButton.h"
#include "framework/config/GameEnums.h"

class DollHouseItemTab final : public engine::Behaviour {
public:
    static inline engine::Event<int> OnTabChanged;  // the item now selected

    // Scene wiring
    engine::Handle<TulvoSDK::ExtendedButton> _selfButton;
    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::Image> _outerBackground;
    engine::Handle<engine::Image> _innerBackground;
    engine::Handle<engine::RectTransform> _rect;

    // Commands
    void Init(int index, eRooms room, bool purchased);
    static void OnSelfButton(int index, bool initEnter);
    void SetPurchased();  // the colours follow

    // Queries
    int Index() const { return _index; }
    bool IsSelected() const { return _isSelected; }
    bool IsPurchased() const { return _isPurchased; }
    static int ColorSetIndex(bool selected, bool purchased) { return (selected ? 0 : 2) + (purchased ? 0 : 1); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyColors();
    void Lift(bool selected, float iconAnchor);

    int _index = 0;
    eRooms _roomType = eRooms::Bedroom;
    bool _isPurchased = false;
    bool _isSelected = false;
    engine::Subscription tabChanged;
};
