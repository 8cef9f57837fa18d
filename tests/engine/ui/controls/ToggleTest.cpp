/*
 * Taps toggles through the event system and checks their state, their check graphic and the change
 * callback, first for a single toggle and then for two sharing a group. The fixture makes only the
 * canvas; each test builds its own toggles on it.
 */
#include "engine/ui/controls/Toggle.h"
#include "tests/engine/ui/UITest.h"

using namespace engine;
using namespace uitest;

namespace {

class ToggleTest : public UITest {
protected:
    Toggle* MakeToggle(const std::string& name, glm::vec2 at) {
        Node* node = MakeBox(name, canvas->GetNode(), at, {100, 100});
        auto* toggle = node->AddComponent<Toggle>();
        // Offset from the toggle's bottom-left, so (50, 50) is the middle of the 100x100 box and a
        // tap there hits the check.
        Node* check = MakeBox(name + " Check", node, {50, 50}, {40, 40});
        toggle->SetGraphic(check);
        return toggle;
    }
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas("Canvas");
    }
    Canvas* canvas = nullptr;
};

TEST_F(ToggleTest, ClickFlipsAndShowsTheCheck) {
    auto* toggle = MakeToggle("Sound", {200, 200});
    std::vector<bool> seen;
    auto changed = toggle->OnValueChanged.Subscribe([&](bool v) { seen.push_back(v); });
    EXPECT_FALSE(toggle->Graphic()->ActiveSelf());
    Tap({200, 200});  // on the check's area, which belongs to the toggle
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(toggle->Graphic()->ActiveSelf());
    toggle->SetInteractable(false);
    Tap({200, 200});
    EXPECT_TRUE(toggle->IsOn());
    toggle->SetIsOnWithoutNotify(false);
    // One entry, from the first tap: the tap while not interactable and the silent change report
    // nothing.
    EXPECT_EQ(seen, (std::vector<bool>{true}));
}

TEST_F(ToggleTest, GroupKeepsOneOn) {
    auto* group = canvas->GetNode()->AddComponent<ToggleGroup>();
    auto* a = MakeToggle("A", {200, 200});
    auto* b = MakeToggle("B", {400, 200});
    a->SetGroup(group);
    b->SetGroup(group);
    a->SetIsOn(true);
    Tap({400, 200});
    EXPECT_FALSE(a->IsOn());
    EXPECT_TRUE(b->IsOn());
    Tap({400, 200});  // the one that is on stays on
    EXPECT_TRUE(b->IsOn());
    EXPECT_EQ(group->ActiveToggle(), b);
    // From here a tap may turn off the last toggle that is on, leaving the group with no active
    // one.
    group->SetAllowSwitchOff(true);
    Tap({400, 200});
    EXPECT_EQ(group->ActiveToggle(), nullptr);
}

}  // namespace
