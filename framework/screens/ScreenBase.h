#pragma once
// A full-screen menu, opened and closed by the menu manager by its registered name. Inactive until
// opened; open from Open() until the fade-out of Close() completes. Opening kills a close fade still
// running, so a screen reopened while it fades out stays open.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/buttons/ExtendedButton.h"

class Managers;
struct MenuVariablesEditor;

namespace TulvoSDK {

class ScreenBase : public engine::Behaviour {
public:
    // Scene data
    bool AnimateOnOpen = true;
    bool AnimateOnClose = true;
    bool _hideOnReset = true;

    // References
    virtual void SetRefs();  // canvas group of the descendant "CanvasGroup", every button below, Managers
    const MenuVariablesEditor* MenuVars() const;  // GameConfig.Menus, or null without the asset
    engine::CanvasGroup* Group() const { return _canvasGroup.Get(); }
    const std::vector<engine::Handle<ExtendedButton>>& Buttons() const { return _allExtendedButtons; }

    // Showing
    virtual void Reset();              // active = not _hideOnReset; alpha 0 when hidden, else 1
    virtual void Open();               // active, alpha from 0 to 1 over Menus.ScreenFadeInDuration
    virtual void Close();              // buttons reset, alpha to 0 over Menus.ScreenFadeOutDuration, then hidden
    virtual void OnScreenCloseEnd();   // hides the screen
    virtual void ResetButtonsState();  // ResetState on every button

protected:
    void Awake() override;  // SetRefs when nothing was set by the builder

    engine::Handle<engine::CanvasGroup> _canvasGroup;
    std::vector<engine::Handle<ExtendedButton>> _allExtendedButtons;
    engine::Handle<::Managers> _managers;

private:
    void Fade(float to, float seconds, bool hideAtEnd);
    engine::Tween fade;
};

}  // namespace TulvoSDK
