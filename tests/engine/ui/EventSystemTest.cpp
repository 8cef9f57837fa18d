#include "UITest.h"
#include "engine/core/common/PointerRouting.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/graphics/Text.h"

using namespace engine;
using namespace uitest;

namespace {

class EventSystemTest : public UITest {};

TEST_F(EventSystemTest, TopmostTargetByCanvasOrderThenSiblingOrder) {
    auto* high = MakeCanvas("High", 5);
    auto* low = MakeCanvas("Low", 0);
    MakeBox("lowBack", low->GetNode(), {500, 500}, {300, 300})->AddComponent<PointerLog>();
    MakeBox("lowFront", low->GetNode(), {500, 500}, {100, 100})->AddComponent<PointerLog>();
    MakeBox("highOnly", high->GetNode(), {800, 500}, {100, 100})->AddComponent<PointerLog>();

    Tap({500, 500});  // later sibling on top
    Tap({420, 500});  // only the back box here
    Tap({800, 500});
    EXPECT_EQ(calls, (std::vector<std::string>{"lowFront.Enter", "lowFront.Down", "lowFront.Up", "lowFront.Click",
                                               "lowFront.Exit", "lowBack.Enter", "lowBack.Down", "lowBack.Up",
                                               "lowBack.Click", "lowBack.Exit", "highOnly.Enter", "highOnly.Down",
                                               "highOnly.Up", "highOnly.Click", "highOnly.Exit"}));

    // The higher canvas covers the lower one once it overlaps it, even though it was made first.
    MakeBox("highCover", high->GetNode(), {500, 500}, {50, 50})->AddComponent<PointerLog>();
    EXPECT_EQ(EventSystem::Raycast({500, 500})->GetNode()->Name(), "highCover");
    high->SetSortingOrder(-1);
    EXPECT_EQ(EventSystem::Raycast({500, 500})->GetNode()->Name(), "lowFront");

    // Equal orders: the later sibling is on top, and moving a canvas last brings it up.
    high->SetSortingOrder(0);
    EXPECT_EQ(EventSystem::Raycast({500, 500})->GetNode()->Name(), "lowFront");
    high->GetNode()->SetAsLastSibling();
    EXPECT_EQ(EventSystem::Raycast({500, 500})->GetNode()->Name(), "highCover");
    high->SetEnabled(false);  // a canvas switched off takes nothing
    EXPECT_EQ(EventSystem::Raycast({500, 500})->GetNode()->Name(), "lowFront");
}

TEST_F(EventSystemTest, GroupsMasksAndSwitchesDecideWhatTakesThePointer) {
    auto* canvas = MakeCanvas("Canvas");
    Node* back = MakeBox("back", canvas->GetNode(), {500, 500}, {400, 400});
    Node* overlay = MakeBox("overlay", canvas->GetNode(), {500, 500}, {400, 400});
    auto* group = overlay->AddComponent<CanvasGroup>();
    Node* inner = MakeBox("inner", overlay, {200, 200}, {100, 100});  // inside the overlay, at its centre

    EXPECT_EQ(EventSystem::Raycast({500, 500})->GetNode(), inner);
    group->SetBlocksRaycasts(false);  // the whole overlay lets the pointer through
    EXPECT_EQ(EventSystem::Raycast({500, 500})->GetNode(), back);
    inner->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    EXPECT_EQ(EventSystem::Raycast({500, 500})->GetNode(), inner);

    back->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(EventSystem::Raycast({400, 400}), nullptr);

    // A mask hides hits outside it: a child sticking out of a masked parent only takes hits inside.
    Node* masked = MakeBox("masked", canvas->GetNode(), {200, 1500}, {100, 100});
    masked->AddComponent<Mask>();
    MakeBox("sticksOut", masked, {50, 50}, {60, 200});  // spans y 1400..1600, the mask 1450..1550
    EXPECT_EQ(EventSystem::Raycast({200, 1540})->GetNode()->Name(), "sticksOut");
    EXPECT_EQ(EventSystem::Raycast({200, 1590}), nullptr);

    // Labels do not take the pointer by default; inactive nodes and raycast-off canvases neither.
    Node* label = Node::Create("label", canvas->GetNode());
    label->AddComponent<Text>("hello");
    RectTransform::Of(label)->SetSizeDelta({2000, 2000});
    EXPECT_EQ(EventSystem::Raycast({1000, 100}), nullptr);
    overlay->SetActive(false);
    back->GetComponent<Image>()->SetRaycastTarget(true);
    EXPECT_EQ(EventSystem::Raycast({500, 500})->GetNode(), back);
    canvas->SetRaycastEnabled(false);
    EXPECT_EQ(EventSystem::Raycast({500, 500}), nullptr);
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhileInteractableButAlwaysSeesPressAndRelease) {
    auto* canvas = MakeCanvas("Canvas");
    Node* node = MakeBox("button", canvas->GetNode(), {500, 500}, {200, 100});
    auto* button = node->AddComponent<Button>();
    node->AddComponent<PointerLog>();
    MakeBox("icon", node, {100, 50}, {50, 50});  // a child image: the press goes to the button
    int clicks = 0;
    button->AddClickListener([&] { ++clicks; });

    Tap({500, 500});
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    Tap({500, 500});
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    auto* group = canvas->GetNode()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap({500, 500});
    EXPECT_EQ(clicks, 1);
    group->SetInteractable(true);
    EXPECT_EQ(calls.size(), 15u);  // every tap still reached the node: enter, down, up, click, exit
    EXPECT_EQ(calls[1], "button.Down");

    // Released off the button: no click. Removing the listeners leaves none.
    Press({500, 500});
    Release({900, 900});
    EXPECT_EQ(clicks, 1);
    button->RemoveAllClickListeners();
    Tap({500, 500});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PressOnUIBlocksTheWorldOnlyWhereATargetIs) {
    auto* canvas = MakeCanvas("Canvas");
    MakeBox("panel", canvas->GetNode(), {540, 300}, {400, 200});
    EXPECT_TRUE(PointerRouting::UiBlocks({540, 300}));
    EXPECT_FALSE(PointerRouting::UiBlocks({540, 1500}));

    // A full-screen catcher that lets the world keep its taps, yet takes UI presses itself.
    auto* hud = MakeCanvas("HUD", 10);
    Node* catcher = MakeBox("catcher", hud->GetNode(), {540, 960}, {1080, 1920});
    catcher->GetComponent<Image>()->SetBlocksWorld(false);
    catcher->AddComponent<PointerLog>();
    EXPECT_FALSE(PointerRouting::UiBlocks({540, 1500}));
    EXPECT_TRUE(PointerRouting::UiBlocks({540, 300}));  // the panel below still covers the world here
    Tap({540, 1500});
    EXPECT_EQ(calls[1], "catcher.Down");
    hud->GetNode()->SetActive(false);

    canvas->GetNode()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_FALSE(PointerRouting::UiBlocks({540, 300}));
}

TEST_F(EventSystemTest, DragPastThresholdGoesToTheScrollViewAndCancelsTheClick) {
    auto* canvas = MakeCanvas("Canvas");
    Node* view = MakeBox("view", canvas->GetNode(), {540, 960}, {400, 400});
    auto* scroll = view->AddComponent<ScrollRect>();
    Node* content = MakeBox("content", view, {200, 200}, {400, 1200}, false);
    scroll->SetContent(RectTransform::Of(content));
    scroll->SetHorizontal(false);
    Node* item = MakeBox("item", content, {200, 600}, {300, 100});
    int clicks = 0;
    item->AddComponent<Button>()->AddClickListener([&] { ++clicks; });
    item->AddComponent<PointerLog>();

    Drag({540, 960}, {540, 965});  // under the threshold: still a click
    EXPECT_EQ(clicks, 1);
    calls.clear();
    glm::vec2 before = RectTransform::Of(content)->AnchoredPosition();
    Drag({540, 960}, {540, 1060});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"item.Enter", "item.Down", "item.Up", "item.Exit"}));
    EXPECT_NEAR(RectTransform::Of(content)->AnchoredPosition().y - before.y, 100, 1e-3f);
}

TEST_F(EventSystemTest, TargetDestroyedOrHiddenMidGestureIsDropped) {
    auto* canvas = MakeCanvas("Canvas");
    Node* a = MakeBox("a", canvas->GetNode(), {300, 300}, {100, 100});
    a->AddComponent<PointerLog>();
    Press({300, 300});
    Engine::DestroyImmediate(a);
    MoveTo({400, 400});
    Release({400, 400});
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Enter", "a.Down"}));
    EXPECT_EQ(EventSystem::PressedNode(), nullptr);

    calls.clear();
    Node* b = MakeBox("b", canvas->GetNode(), {300, 300}, {100, 100});
    b->AddComponent<PointerLog>();
    Press({300, 300});
    b->SetActive(false);
    Release({300, 300});
    b->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"b.Enter", "b.Down"}));
}

TEST_F(EventSystemTest, EngineFramesRouteInjectedInput) {
    auto* canvas = MakeCanvas("Canvas");
    Node* node = MakeBox("button", canvas->GetNode(), {500, 500}, {200, 100});
    int clicks = 0;
    node->AddComponent<Button>()->AddClickListener([&] { ++clicks; });
    Input::InjectPointerDown({500, 500});
    Input::InjectPointerUp({500, 500});  // down and up between the same two frames still click
    Engine::Step();
    EXPECT_EQ(clicks, 1);
    Input::InjectPointerDown({500, 500});
    Engine::Step();
    EXPECT_EQ(EventSystem::PressedNode(), node);
    EXPECT_TRUE(EventSystem::PressStartedOnUI());
    Input::InjectPointerUp({500, 500});
    Engine::Step();
    EXPECT_EQ(clicks, 2);
}

}  // namespace
