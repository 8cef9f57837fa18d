#pragma once
// The settings screen, modal: while open it holds the level's locks (ModalLocks) and the blocker plane.
// Shows the publisher's contact address and, by the SDK's and the shell's switches, the more-games entry
// and the children's-privacy and feedback buttons; each button opens its publisher page.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/ui/graphics/Text.h"
#include "framework/buttons/ExtendedButton.h"
#include "framework/core/ModalLocks.h"
#include "framework/screens/ScreenBase.h"

class Screen_Settings final : public TulvoSDK::ScreenBase {
public:
    static constexpr const char* ContactPrefix = "联系方式:";
    static constexpr const char* ChildrenPrivacyPath = "/pro/ChildrenPrivacyPolicy.html";
    // The publisher's web host of the children's privacy page (a build setting; https is always used).
    static inline std::string PublisherWebHost;

    // Scene wiring
    engine::Handle<TulvoSDK::ExtendedButton> _closeButton;  // not used by code
    engine::Handle<TulvoSDK::ExtendedButton> _privacyPolicyButton;
    engine::Handle<TulvoSDK::ExtendedButton> _termsOfUseButton;
    engine::Handle<TulvoSDK::ExtendedButton> _huaweiertongBtn;  // children's privacy page
    engine::Handle<TulvoSDK::ExtendedButton> _huaweiFanKuiBtn;  // feedback
    engine::Handle<TulvoSDK::ExtendedButton> _closeV2;          // the working close button
    engine::Handle<engine::Text> contentUs;                     // contact line
    engine::Handle<engine::Node> gdjc;                          // the more-games entry

    // Button handlers
    void OnClose();  // closed; the locks this screen took are given back
    void HuaweiErTongBUttonClick();
    void HuaweiFankuigBUttonClick();
    void PrivacyPolicyButtonClick();
    void Terms0fUseButtonClick();
    void OnClickMoreGame();

    static std::string ChildrenPrivacyUrl();  // empty while PublisherWebHost is unset

    // Queries
    const ModalLocks& Locks() const { return locks; }

protected:
    void OnEnable() override;
    void OnDisable() override;  // hidden without OnClose: the locks are given back all the same

private:
    ModalLocks locks;
};
