#include "engine/ui/controls/Slider.h"
#include "tests/engine/ui/UITest.h"

using namespace engine;
using namespace uitest;

namespace {

class SliderTest : public UITest {
protected:
    // A 400-wide slider from x 340 to 740 at y 960, with a stretched fill area and a handle area.
    void SetUp() override {
        UITest::SetUp();
        auto* canvas = MakeCanvas("Canvas");
        Node* node = MakeBox("Slider", canvas->GetNode(), {540, 960}, {400, 40});
        slider = node->AddComponent<Slider>();
        Node* area = Node::Create("Handle Slide Area", node);
        RectTransform::Of(area)->Stretch();
        Node* handle = MakeBox("Handle", area, {0, 0}, {30, 0});
        fill = RectTransform::Of(Node::Create("Fill", node));
        fill->SetSizeDelta({0, 0});
        slider->SetFillRect(fill);
        slider->SetHandleRect(RectTransform::Of(handle));
        changed = slider->OnValueChanged.Subscribe([this](float v) { changes.push_back(v); });
    }
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    std::vector<float> changes;
    Subscription changed;
};

TEST_F(SliderTest, PressAndDragSetTheValueAlongTheTrack) {
    slider->SetMaxValue(20);
    slider->SetMinValue(10);
    changes.clear();    // the range change moved the value up to 10
    Press({440, 960});  // a quarter along
    EXPECT_FLOAT_EQ(slider->Value(), 12.5f);
    MoveTo({640, 1200});  // three quarters, the height does not matter
    EXPECT_FLOAT_EQ(slider->Value(), 17.5f);
    MoveTo({2000, 960});  // past the end: clamped
    Release({2000, 960});
    EXPECT_FLOAT_EQ(slider->Value(), 20);
    EXPECT_EQ(changes, (std::vector<float>{12.5f, 17.5f, 20}));

    // The visuals follow: the fill spans to the value, the handle sits on it.
    slider->SetValueWithoutNotify(15);
    EXPECT_EQ(fill->ScreenRect(), (UIRect{340, 940, 200, 40}));
    EXPECT_FLOAT_EQ(slider->HandleRect()->ScreenPosition().x, 540);
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(SliderTest, DirectionWholeNumbersAndNotInteractable) {
    slider->SetDirection(SliderDirection::RightToLeft);
    slider->SetMaxValue(4);
    slider->SetWholeNumbers(true);
    Tap({440, 960});  // a quarter from the left is three quarters from the right: 3
    EXPECT_EQ(slider->Value(), 3);
    Tap({560, 960});  // 0.45 from the right: 1.8 rounds to 2
    EXPECT_EQ(slider->Value(), 2);

    slider->SetInteractable(false);
    Drag({340, 960}, {740, 960});
    EXPECT_EQ(slider->Value(), 2);
    slider->SetValue(99);  // code is not stopped by interactable, but clamped
    EXPECT_EQ(slider->Value(), 4);
}

}  // namespace
