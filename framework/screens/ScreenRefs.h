#pragma once
// The scene's screens, registered by name ("Screen_Start", "Screen_InGame", ...).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "framework/config/SerializedDictionary.h"

namespace TulvoSDK {

class ScreenBase;

class ScreenRefs final : public engine::Behaviour {
public:
    using ScreenDictionary = SerializedDictionary<std::string, engine::Handle<ScreenBase>>;
    ScreenDictionary MenuScreenList;

    void AddScreen(const std::string& i_Name, ScreenBase* i_MenuScreenBase);  // a registered name is kept
    ScreenBase* Find(const std::string& name) const {
        auto it = MenuScreenList.find(name);
        return it == MenuScreenList.end() ? nullptr : it->second.Get();
    }
};

}  // namespace TulvoSDK
