#pragma once
// Opens and closes screens by their registered name; an unregistered name is ignored without a word.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "framework/core/SceneSingleton.h"
#include "framework/motion/TweenIDs.h"
#include "framework/screens/ScreenRefs.h"

namespace TulvoSDK {

class ScreenBase;

class MenuManagerBase : public SceneSingleton<MenuManagerBase> {
public:
    static inline engine::Event<std::string> OnMenuScreenOpened;  // a registered screen's name, after it opened

    engine::Handle<TulvoSDK::ScreenRefs> ScreenRefs;  // scene data

    void OpenMenuScreen(const std::string& i_MenuScreen);
    void CloseMenuScreen(const std::string& i_MenuScreen);
    void CloseAll();
    ScreenBase* GetScreen(const std::string& name) const;  // null when not registered

    int ExecutionOrder() const override { return eExecutionOrderBase::MenuManager; }
};

}  // namespace TulvoSDK
