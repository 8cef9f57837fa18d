#pragma once
// A push button: a release over the button that was pressed is a click, and a click while the button
// is interactable raises OnClick. Press and release are the pointer hooks of Behaviour; a derived
// button overrides them and calls these first.
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    // Clicks
    Event<> OnClick;                                  // after a click while interactable
    void AddClickListener(std::function<void()> fn);  // kept until RemoveAllClickListeners
    void RemoveAllClickListeners();                   // also the subscriptions taken on OnClick
    void Press();                                     // a click from code, with the same checks

    void OnPointerClick(PointerEventData& data) override;

private:
    std::vector<Subscription> listeners;
};

}  // namespace engine
