/*
 * Places rectangles under a canvas and checks where they land on the screen. Each result goes from
 * anchors, pivot and size through the parent's rectangle and the canvas scale to screen units,
 * with the origin at the bottom left and y pointing up. Other tests turn, scale or reparent nodes
 * between queries, or ask a rectangle that has no canvas.
 */
#include <glm/gtc/quaternion.hpp>

#include "UITest.h"
#include "engine/ui/RectTransform.h"

using namespace engine;
using namespace uitest;

namespace {

class RectTransformTest : public UITest {};

struct RectCase {
    const char* what;
    // Anchors are fractions of the parent and the pivot is a fraction of the rectangle itself.
    // sizeDelta is added to the span between the anchors, so it is the whole size only where the
    // anchors meet.
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    UIRect screen;  // expected, inside a 400x200 parent whose bottom-left is at (100, 300)
};

TEST_F(RectTransformTest, ScreenRectFollowsAnchorsPivotAndOffsets) {
    // In the top-right case the anchor is at (500, 500) and the offset puts the pivot at (490,
    // 495); a 40 by 20 box hanging from its top-right corner then starts at (450, 475). With
    // margins, the width is 400 - 20 = 380.
    const RectCase cases[] = {
        {"centred fixed box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {250, 375, 100, 50}},
        {"pivot bottom-left at centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {0, 0}, {300, 400, 100, 50}},
        {"top-right corner, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {40, 20}, {-10, -5}, {450, 475, 40, 20}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {110, 320, 380, 160}},
        {"stretched shifted", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {30, -10}, {130, 290, 400, 200}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 10}, {100, 310, 400, 30}},
        {"left half", {0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {0, 0}, {100, 300, 200, 200}},
    };
    auto* canvas = MakeCanvas("Canvas");
    Node* parent = MakeBox("Parent", canvas->GetNode(), {300, 400}, {400, 200}, false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = Node::Create(c.what, parent);
        auto* rect = RectTransform::Of(node);
        rect->SetAnchors(c.anchorMin, c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetSizeDelta(c.sizeDelta);
        rect->SetAnchoredPosition(c.anchoredPosition);
        UIRect got = rect->ScreenRect();
        EXPECT_NEAR(got.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(got.y, c.screen.y, 1e-3f);
        EXPECT_NEAR(got.width, c.screen.width, 1e-3f);
        EXPECT_NEAR(got.height, c.screen.height, 1e-3f);
    }
}

TEST_F(RectTransformTest, ParentResizeMovesAnchoredChildrenAndOffsetsRoundTrip) {
    auto* canvas = MakeCanvas("Canvas");
    Node* parent = MakeBox("Parent", canvas->GetNode(), {540, 960}, {200, 200}, false);
    auto* child = RectTransform::Of(Node::Create("Child", parent));
    child->SetAnchors({1, 1}, {1, 1});
    child->SetPivot({1, 1});
    child->SetSizeDelta({50, 50});
    // The parent grows about its centre (540, 960), so its top-right corner moves to (740, 1110),
    // and the child's 50 by 50 box starts at (690, 1060).
    RectTransform::Of(parent)->SetSizeDelta({400, 300});
    EXPECT_EQ(child->ScreenRect(), (UIRect{690, 1060, 50, 50}));  // still in the (grown) top-right corner

    child->SetAnchors({0, 0}, {1, 1});
    // The parent now spans 340 to 740 and 810 to 1110. Offsets are added to its corners, giving
    // (350, 830) and (710, 1070), hence a size of 360 by 240.
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    EXPECT_EQ(child->ScreenRect(), (UIRect{350, 830, 360, 240}));
    EXPECT_EQ(child->OffsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(child->OffsetMax(), glm::vec2(-30, -40));
}

TEST_F(RectTransformTest, NodeTransformTurnsScalesAndMovesTheRect) {
    auto* canvas = MakeCanvas("Canvas");
    Node* box = MakeBox("Box", canvas->GetNode(), {500, 500}, {100, 40}, false);
    auto* rect = RectTransform::Of(box);

    box->SetLocalScale({2, 2, 1});
    // Scaling works about the pivot at the centre, so the box grows to both sides; x 590 is inside
    // only because of it, as the unscaled box ends at 550.
    EXPECT_EQ(rect->ScreenRect(), (UIRect{400, 460, 200, 80}));
    EXPECT_TRUE(rect->ContainsScreenPoint({590, 500}));

    box->SetLocalScale({1, 1, 1});
    box->SetLocalEulerAngles({0, 0, 90});
    UIRect turned = rect->ScreenRect();
    EXPECT_NEAR(turned.width, 40, 1e-3f);
    EXPECT_NEAR(turned.height, 100, 1e-3f);
    // After the quarter turn the box reaches 50 up and down but only 20 sideways, so 45 above the
    // centre hits and 45 beside it misses.
    EXPECT_TRUE(rect->ContainsScreenPoint({500, 545}));
    EXPECT_FALSE(rect->ContainsScreenPoint({545, 500}));

    // Moving the node itself (as a tween does) is a new anchored position.
    box->SetLocalEulerAngles({0, 0, 0});
    glm::vec3 local = box->LocalPosition();
    box->SetLocalPosition(local + glm::vec3(25, -10, 0));
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(525, 490));
    EXPECT_EQ(rect->ScreenPosition(), glm::vec2(525, 490));
}

TEST_F(RectTransformTest, CanvasScalesToTheScreenByMatchMode) {
    Screen::SetSize(540, 960);  // half the reference: everything is half size
    auto* canvas = MakeCanvas("Canvas");
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    Node* box = MakeBox("Box", canvas->GetNode(), {1080, 1920}, {200, 100}, false);  // top-right corner
    // The centre (1080, 1920) in canvas units is (540, 960) on this screen, and the halved 100 by
    // 50 box reaches past the screen's edge.
    EXPECT_EQ(RectTransform::Of(box)->ScreenRect(), (UIRect{490, 935, 100, 50}));

    Screen::SetSize(1080, 960);  // wider than tall: width says 1, height says 0.5
    canvas->SetMatchWidthOrHeight(1);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    // The canvas size is the screen divided by the scale: 1080 / 0.5 = 2160 and 960 / 0.5 = 1920.
    EXPECT_EQ(canvas->CanvasSize(), glm::vec2(2160, 1920));
    canvas->SetMatchWidthOrHeight(0.5f);
    // Halfway between the two scales is their geometric mean, the square root of 1 * 0.5, and not
    // the average 0.75.
    EXPECT_NEAR(canvas->ScaleFactor(), 0.70711f, 1e-4f);
}

TEST_F(RectTransformTest, CanvasUnderAMovedParentStillCoversTheScreen) {
    Node* holder = Node::Create("UI Root");
    holder->SetPosition({100, -40, 5});
    holder->SetLocalScale({3, 3, 3});
    auto* canvas = Node::Create("Canvas", holder)->AddComponent<Canvas>();
    Node* box = MakeBox("Box", canvas->GetNode(), {200, 300}, {100, 50}, false);
    // The holder's position and scale must have no effect: the box centred at (200, 300) still
    // starts at (150, 275) at its own size.
    UIRect r = RectTransform::Of(box)->ScreenRect();
    EXPECT_NEAR(r.x, 150, 1e-3f);
    EXPECT_NEAR(r.y, 275, 1e-3f);
    EXPECT_NEAR(r.width, 100, 1e-3f);
    EXPECT_NEAR(r.height, 50, 1e-3f);
    EXPECT_EQ(RectTransform::Of(canvas->GetNode())->Size(), glm::vec2(1080, 1920));
}

TEST_F(RectTransformTest, LocalPointsAndMissingCanvas) {
    auto* canvas = MakeCanvas("Canvas");
    auto* rect = RectTransform::Of(MakeBox("Box", canvas->GetNode(), {300, 300}, {100, 100}, false));
    glm::vec2 local;
    ASSERT_TRUE(rect->ScreenPointToLocalPoint({320, 270}, local));
    // Local points are measured from the box's pivot at (300, 300), not from its corner.
    EXPECT_EQ(local, glm::vec2(20, -30));

    auto* loose = RectTransform::Of(Node::Create("NoCanvas"));
    EXPECT_FALSE(loose->ScreenPointToLocalPoint({1, 1}, local));
    EXPECT_FALSE(loose->ContainsScreenPoint({0, 0}));

    rect->GetNode()->SetLocalScale({0, 1, 1});  // flattened: no point maps back
    EXPECT_FALSE(rect->ScreenPointToLocalPoint({300, 300}, local));
}

// The rectangle keeps its parent and canvas between queries; each change of the tree must show.
TEST_F(RectTransformTest, ParentAndCanvasFollowTheTreeBetweenQueries) {
    auto* canvas = MakeCanvas("Canvas");
    Node* small = MakeBox("Small", canvas->GetNode(), {200, 200}, {100, 100}, false);
    Node* big = MakeBox("Big", canvas->GetNode(), {600, 600}, {400, 400}, false);
    auto* rect = RectTransform::Of(Node::Create("Filler", small));
    // A stretched rectangle takes on its parent's rectangle, so the result shows which parent was
    // used.
    rect->Stretch();
    auto expectRect = [&](UIRect want) {
        UIRect got = rect->ScreenRect();
        EXPECT_NEAR(got.x, want.x, 1e-3f);
        EXPECT_NEAR(got.y, want.y, 1e-3f);
        EXPECT_NEAR(got.width, want.width, 1e-3f);
        EXPECT_NEAR(got.height, want.height, 1e-3f);
    };
    expectRect({150, 150, 100, 100});
    EXPECT_EQ(rect->RootCanvas(), canvas);

    rect->GetNode()->SetParent(big, false);
    EXPECT_EQ(rect->ParentRect(), RectTransform::Of(big));
    expectRect({400, 400, 400, 400});

    Node* outer = Node::Create("Outer");
    auto* above = outer->AddComponent<Canvas>();
    canvas->GetNode()->SetParent(outer, false);
    // With canvases nested, the root is the outermost one.
    EXPECT_EQ(rect->RootCanvas(), above);
    Engine::Destroy(above);
    // Destroying the outer canvas counts at once, without an engine step, so the root falls back
    // to the inner one.
    EXPECT_EQ(rect->RootCanvas(), canvas);
}

}  // namespace
