#include "engine/ui/controls/ScrollBar.h"
#include "tests/engine/ui/UITest.h"

using namespace engine;
using namespace uitest;

namespace {

class ScrollBarTest : public UITest {
protected:
    // A vertical bar from y 560 to 1360 (800 long) whose handle is a fifth of it.
    void SetUp() override {
        UITest::SetUp();
        auto* canvas = MakeCanvas("Canvas");
        Node* node = MakeBox("Scrollbar", canvas->GetNode(), {540, 960}, {40, 800});
        bar = node->AddComponent<ScrollBar>();
        Node* area = Node::Create("Sliding Area", node);
        RectTransform::Of(area)->Stretch();
        Node* handle = Node::Create("Handle", area);
        handle->AddComponent<Image>();
        RectTransform::Of(handle)->SetSizeDelta({0, 0});
        bar->SetDirection(ScrollBarDirection::BottomToTop);
        bar->SetSize(0.2f);
        bar->SetHandleRect(RectTransform::Of(handle));
    }
    ScrollBar* bar = nullptr;
};

TEST_F(ScrollBarTest, DraggingTheHandleKeepsTheGrabPoint) {
    EXPECT_EQ(bar->HandleRect()->ScreenRect(), (UIRect{520, 560, 40, 160}));
    Press({540, 600});   // on the handle, 40 above its bottom edge
    MoveTo({540, 920});  // 320 up of the 640 the handle can travel
    EXPECT_NEAR(bar->Value(), 0.5f, 1e-5f);
    EXPECT_NEAR(bar->HandleRect()->ScreenRect().y, 880, 1e-3f);
    MoveTo({540, 1900});
    Release({540, 1900});
    EXPECT_FLOAT_EQ(bar->Value(), 1);
}

TEST_F(ScrollBarTest, PressOnTheTrackJumpsAndStepsSnap) {
    Press({540, 1280});  // the handle's centre goes here: its bottom at 1200, 640 along 640
    Release({540, 1280});
    EXPECT_NEAR(bar->Value(), 1.0f, 1e-5f);
    bar->SetNumberOfSteps(5);
    bar->SetValue(0.3f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.25f);
    float seen = -1;
    auto changed = bar->OnValueChanged.Subscribe([&](float v) { seen = v; });
    bar->SetValue(0.26f);  // snaps to the same stop: no change reported
    EXPECT_EQ(seen, -1);
    bar->SetValue(0.7f);
    EXPECT_FLOAT_EQ(seen, 0.75f);
}

}  // namespace
