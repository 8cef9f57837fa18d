#pragma once
// The debug environment picker: a panel, shown while the diary is up and hidden when a level starts,
// that lists the 31 environments and starts the chosen one (the diary jumps to it).
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/ui/controls/Dropdown.h"
#include "framework/buttons/ExtendedButton.h"

class StageDebug final : public engine::Behaviour {
public:
    static inline engine::Event<int> OnEnvironmentSkip;  // the chosen environment's number

    // Scene wiring
    engine::Handle<engine::Dropdown> _dropdown;
    engine::Handle<TulvoSDK::ExtendedButton> _enterButton;
    engine::Handle<engine::Node> _Base;

    // Handlers
    void OnDiaryEventsSet();  // DiaryEvents::OnEventsSet: the panel shows
    void OnLevelStarted();    // the panel hides
    void OnEnterButton();     // ignored while the diary is locked

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription levelStarted, diaryEventsSet;
};
