#pragma once
// The purchase panel's button over a locked furniture item: coins against the saved total, or a
// rewarded video for video items. Each purchase is for the room and item chosen at its tap and charges
// and unlocks once; too few coins only plays the short-of-coins note.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "framework/buttons/ExtendedButton.h"
#include "framework/config/GameEnums.h"

class DollHouseItemPurchaseButton final : public engine::Behaviour {
public:
    static inline engine::Event<eRooms, int> OnItemPurchased;  // the room and item just bought
    static constexpr float NoteMoveSeconds = 1.0f;

    // Scene wiring
    engine::Handle<TulvoSDK::ExtendedButton> _selfButton;
    engine::Handle<engine::Text> _priceText;
    engine::Handle<engine::RectTransform> _noMoneyRect;
    engine::Handle<engine::RectTransform> _noMoneyTarget, _noMoneyInitial;
    engine::Handle<engine::Node> _RVBase, rvicon, weijiesuo;
    engine::Handle<engine::Node> _priceBase;

    void Init(eRooms room, int item);
    void OnTap();

    // Queries
    int Price() const { return _price; }
    bool IsRV() const { return _isRV; }
    bool IsVideoPending() const { return videoPending; }

protected:
    void OnDisable() override;

private:
    static bool Purchase(eRooms room, int item);  // unlocks and raises once; false when already bought
    void ShowNoMoney();

    int _price = 0;
    bool _isRV = false;
    eRooms room = eRooms::Bedroom;
    int item = 0;
    bool videoPending = false;
    engine::Tween _noMoneyTween;
};
