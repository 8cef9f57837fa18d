#pragma once
// One variation slot of the dollhouse editor: its icon is the item's market icon (or its picture) for
// that variation; a tap saves the variation for the item being edited.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/graphics/Image.h"
#include "framework/buttons/ExtendedButton.h"
#include "framework/config/GameEnums.h"

class DollhouseItemOption final : public engine::Behaviour {
public:
    static inline engine::Event<int> OnItemSelected;  // the variation chosen

    // Scene wiring
    engine::Handle<engine::Image> _icon;
    engine::Handle<TulvoSDK::ExtendedButton> _selfButton;

    void Init(eRooms room, int item, int variation);
    void Select();  // as a tap
    int Index() const { return _index; }

private:
    int _index = 0;
};
