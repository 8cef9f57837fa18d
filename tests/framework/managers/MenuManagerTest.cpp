/*
 * Checks that screens open and close by name, by event and on the first frame, and that their
 * fades finish or give way correctly. Each test builds the managers and then adds its screens,
 * which must be registered before the step or call that opens them. Fades are followed by
 * advancing time and reading the canvas group's alpha or the node's active flag.
 */
#include "engine/ui/CanvasGroup.h"
#include "framework/buttons/ExtendedButton.h"
#include "framework/core/DollHouseEvents.h"
#include "framework/managers/MenuManager.h"
#include "framework/screens/ScreenBase.h"
#include "framework/screens/ScreenRefs.h"
#include "tests/framework/FrameworkTestScene.h"

using namespace engine;
using namespace TulvoSDK;

namespace {

class MenuManagerTest : public FrameworkTest {
protected:
    // A screen as the scene holds it: inactive, its canvas group on the child "CanvasGroup", one button.
    ScreenBase* AddScreen(FrameworkManagers& m, const std::string& name) {
        // Holds back waking until the group, the button and the registration are in place and the
        // node is inactive, so no half-built screen wakes.
        BuildScope scope;
        Node* node = Node::Create(name);
        Node* groupNode = Node::Create("CanvasGroup", node);
        groupNode->AddComponent<CanvasGroup>();
        Node::Create("Button", groupNode)->AddComponent<ExtendedButton>();
        auto* screen = node->AddComponent<ScreenBase>();
        m.screenRefs->AddScreen(name, screen);
        node->SetActive(false);
        return screen;
    }
};

TEST_F(MenuManagerTest, TheStartScreenOpensOnTheFirstFrameAndFadesIn) {
    auto m = BuildManagers();
    auto* start = AddScreen(m, "Screen_Start");
    // The start screen is already registered here, which it must be to open on this frame.
    Engine::Step();
    EXPECT_TRUE(start->GetNode()->ActiveSelf());
    Engine::Advance(0.1);
    // A linear fade would stand at 0.4 after 0.1 of 0.25 s; the wide range leaves room for an
    // easing curve.
    float mid = start->Group()->Alpha();
    EXPECT_GT(mid, 0.2f);
    EXPECT_LT(mid, 0.8f);
    Engine::Advance(0.2);  // Menus.ScreenFadeInDuration 0.25 s
    EXPECT_FLOAT_EQ(start->Group()->Alpha(), 1);
}

TEST_F(MenuManagerTest, ScreensOpenAndCloseByNameAndAnUnknownNameIsIgnored) {
    auto m = BuildManagers();
    auto* settings = AddScreen(m, "Screen_Settings");
    Engine::Step();
    // Removes the lines of startup and the first frame, so the empty log below speaks for the
    // unknown names alone.
    Log::Clear();
    m.menuManager->OpenMenuScreen("Screen_Nowhere");
    m.menuManager->CloseMenuScreen("Screen_Nowhere");
    EXPECT_TRUE(Log::Lines().empty());

    m.menuManager->OpenMenuScreen("Screen_Settings");
    Engine::Advance(0.3);
    auto* button = settings->Buttons().at(0).Get();
    // Wired up so that the close has something to wipe.
    button->Setup([] {});
    m.menuManager->CloseMenuScreen("Screen_Settings");
    EXPECT_FALSE(button->_IsSetup());  // every button is wiped when its screen closes
    EXPECT_FALSE(button->Interactable());
    Engine::Advance(0.1);
    EXPECT_TRUE(settings->GetNode()->ActiveSelf());  // still fading out (0.15 s)
    // Now 0.2 s in all, past the end of the fade, when the node may be hidden.
    Engine::Advance(0.1);
    EXPECT_FALSE(settings->GetNode()->ActiveSelf());
}

TEST_F(MenuManagerTest, ReopeningDuringTheCloseFadeKeepsTheScreenOpen) {
    auto m = BuildManagers();
    auto* screen = AddScreen(m, "Screen_InGame");
    screen->Open();
    Engine::Advance(0.3);
    screen->Close();
    // Well inside the 0.15 s fade, so the close has yet to hide the node. Were it not cancelled by
    // the reopening, it would do so during the 0.5 s advanced below.
    Engine::Advance(0.05);
    screen->Open();  // restarts its fade from 0
    EXPECT_FLOAT_EQ(screen->Group()->Alpha(), 0);
    Engine::Advance(0.5);
    EXPECT_TRUE(screen->GetNode()->ActiveSelf());
    EXPECT_FLOAT_EQ(screen->Group()->Alpha(), 1);
}

TEST_F(MenuManagerTest, TheDollhouseButtonOpensTheDollhouseScreen) {
    auto m = BuildManagers();
    auto* dollhouse = AddScreen(m, "Screen_Dollhouse");
    // No frame is stepped before the check, so the screen has to open within the Raise call
    // itself.
    DollHouseButtonEvents::OnDollHouseButton.Raise();
    EXPECT_TRUE(dollhouse->GetNode()->ActiveSelf());
}

}  // namespace
