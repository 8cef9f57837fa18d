/*
 * Drives a vertical scroll view with simulated drags and checks the content's position, the
 * normalised position and the linked scroll bar against each other. The fixture leaves 1200 - 400
 * = 800 units hidden, and each test then picks its movement type and inertia. Drags alone move the
 * content at once, while easing back and inertia need engine time to pass.
 */
#include "engine/ui/controls/ScrollBar.h"
#include "engine/ui/controls/ScrollRect.h"
#include "tests/engine/ui/UITest.h"

using namespace engine;
using namespace uitest;

namespace {

class ScrollRectTest : public UITest {
protected:
    // A 400x400 view at the screen centre (y 760..1160) over a 400x1200 content, top edges aligned.
    void SetUp() override {
        UITest::SetUp();
        auto* canvas = MakeCanvas("Canvas");
        Node* viewNode = MakeBox("View", canvas->GetNode(), {540, 960}, {400, 400});
        scroll = viewNode->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        Node* contentNode = Node::Create("Content", viewNode);
        content = RectTransform::Of(contentNode);
        // Anchored and pivoted at the top edge, so the anchored y is the distance scrolled: 0 at
        // the top, 800 at the bottom. The normalised position runs the other way, 1 - y / 800.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1200});
        scroll->SetContent(content);
        Node* barNode = MakeBox("Bar", canvas->GetNode(), {800, 960}, {20, 400});
        bar = barNode->AddComponent<ScrollBar>();
        bar->SetDirection(ScrollBarDirection::BottomToTop);
        scroll->SetVerticalScrollbar(bar);
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    ScrollBar* bar = nullptr;
};

TEST_F(ScrollRectTest, ClampedDragStopsAtTheEndsAndDrivesTheBar) {
    scroll->SetMovementType(ScrollMovementType::Clamped);
    // Without this the content could glide on after the release and miss the exact positions
    // below.
    scroll->SetInertia(false);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);  // at the top
    EXPECT_FLOAT_EQ(bar->Size(), 400.0f / 1200.0f);
    Drag({540, 800}, {540, 1200});  // up by 400 of the 800 hidden
    EXPECT_NEAR(content->AnchoredPosition().y, 400, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-5f);
    EXPECT_NEAR(bar->Value(), 0.5f, 1e-5f);
    // Adds 900 to the 400 already scrolled; 1300 is cut to 800.
    Drag({540, 800}, {540, 1700});  // far past the bottom end: stops there
    EXPECT_NEAR(content->AnchoredPosition().y, 800, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-5f);

    bar->SetValue(1);  // the bar moves the content back to the top
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3f);
}

TEST_F(ScrollRectTest, ElasticOvershootsWhileDraggedAndEasesBack) {
    scroll->SetMovementType(ScrollMovementType::Elastic);
    scroll->SetInertia(false);
    Press({540, 960});
    MoveTo({540, 700});  // dragging down from the top: past the edge, resisted
    // Below its resting place the content has a negative y, so the sign is flipped. The pointer
    // moved 260, and resistance must keep the overshoot under that.
    float overshoot = -content->AnchoredPosition().y;
    EXPECT_GT(overshoot, 0);
    EXPECT_LT(overshoot, 260);
    Release({540, 700});
    Engine::Advance(1.0);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5f);
}

TEST_F(ScrollRectTest, InertiaKeepsMovingAndSlowsDown) {
    scroll->SetMovementType(ScrollMovementType::Clamped);
    Press({540, 800});
    for (int i = 1; i <= 5; ++i) {
        MoveTo({540, 800.0f + 20 * i});
        // A frame passes between moves, so the drag has a speed for inertia to carry on with.
        Engine::Step();
    }
    Release({540, 900});
    float released = content->AnchoredPosition().y;
    Engine::Step();
    // Travel in a single frame just after the release; v2 is the same measure half a second later.
    float v1 = content->AnchoredPosition().y - released;
    Engine::Advance(0.5);
    float later = content->AnchoredPosition().y;
    Engine::Step();
    float v2 = content->AnchoredPosition().y - later;
    EXPECT_GT(v1, 0);
    EXPECT_LT(v2, v1);
    Engine::Advance(10);
    // Exact zero: the speed must come to a full stop, not just shrink towards it.
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0));
    EXPECT_LE(content->AnchoredPosition().y, 800);
}

}  // namespace
