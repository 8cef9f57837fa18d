#include "engine/core/SceneManager.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/graphics/Text.h"
#include "tests/engine/ui/UITest.h"

using namespace engine;
using namespace uitest;

namespace {

class DropdownTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        auto* canvas = MakeCanvas("Canvas", 10);
        Node* node = MakeBox("Dropdown", canvas->GetNode(), {540, 1500}, {400, 80});
        dropdown = node->AddComponent<Dropdown>();
        Node* label = Node::Create("Label", node);
        RectTransform::Of(label)->Stretch();
        caption = label->AddComponent<Text>();
        dropdown->SetCaptionText(caption);
        dropdown->SetItemHeight(80);
        dropdown->AddOptions({"Home", "Park", "Beach"});
        changed = dropdown->OnValueChanged.Subscribe([this](int v) { chosen.push_back(v); });
    }
    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    std::vector<int> chosen;
    Subscription changed;
};

TEST_F(DropdownTest, OpensOverEverythingAndAnOptionChoosesAndCloses) {
    EXPECT_EQ(caption->GetText(), "Home");
    // A panel of a higher canvas lies where the list will open; the list must still be on top.
    auto* other = MakeCanvas("Other", 500);
    MakeBox("Cover", other->GetNode(), {540, 1250}, {1080, 300});

    Tap({540, 1500});
    ASSERT_TRUE(dropdown->IsExpanded());
    // Rows of 80 below the dropdown's bottom edge (1460): the third row's centre is at 1260.
    Tap({540, 1260});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(caption->GetText(), "Beach");
    EXPECT_EQ(chosen, (std::vector<int>{2}));
    Engine::Step();  // the list is gone at the end of the frame
    EXPECT_EQ(SceneManager::FindIncludingInactive("Dropdown List"), nullptr);
}

TEST_F(DropdownTest, ClickElsewhereClosesValuesClampAndClearing) {
    Tap({540, 1500});
    Tap({100, 100});  // on the blocker, far from the list
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(chosen.empty());

    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->Value(), 2);
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(caption->GetText(), "");
    Tap({540, 1500});  // nothing to show
    EXPECT_FALSE(dropdown->IsExpanded());
}

}  // namespace
