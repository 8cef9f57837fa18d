/*
 * Looks a screen up by name through ScreenRefs and acts only when one is found.
 */
#include "framework/managers/MenuManagerBase.h"

#include "framework/screens/ScreenBase.h"

namespace TulvoSDK {

ScreenBase* MenuManagerBase::GetScreen(const std::string& name) const {
    return ScreenRefs ? ScreenRefs->Find(name) : nullptr;
}

void MenuManagerBase::OpenMenuScreen(const std::string& i_MenuScreen) {
    // The event is raised after Open and only for a name that resolved, so listeners never hear of
    // an unknown screen.
    if (auto* screen = GetScreen(i_MenuScreen)) {
        screen->Open();
        OnMenuScreenOpened.Raise(i_MenuScreen);
    }
}

void MenuManagerBase::CloseMenuScreen(const std::string& i_MenuScreen) {
    if (auto* screen = GetScreen(i_MenuScreen)) screen->Close();
}

void MenuManagerBase::CloseAll() {
    if (!ScreenRefs) return;
    for (auto& [name, screen] : ScreenRefs->MenuScreenList)
        if (screen) screen->Close();
}

}  // namespace TulvoSDK
