/*
 * Opens the start screen once the base class has started, and listens for the dollhouse button
 * only between enable and disable.
 */
#include "framework/managers/MenuManager.h"

#include "framework/core/DollHouseEvents.h"

namespace TulvoSDK {

void MenuManager::Start() {
    MenuManagerBase::Start();
    OpenMenuScreen("Screen_Start");
}

void MenuManager::OnEnable() {
    MenuManagerBase::OnEnable();
    // The lambda holds a handle and tests it, so an event that arrives after the manager is gone
    // does nothing.
    dollHouseButton = DollHouseButtonEvents::OnDollHouseButton.Subscribe([h = engine::Handle<MenuManager>(this)] {
        if (h) h->OnDollHouseButton();
    });
}

void MenuManager::OnDisable() {
    MenuManagerBase::OnDisable();
    dollHouseButton = {};
}

void MenuManager::OnDollHouseButton() { OpenMenuScreen("Screen_Dollhouse"); }

}  // namespace TulvoSDK
