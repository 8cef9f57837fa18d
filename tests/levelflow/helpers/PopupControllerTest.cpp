// Speech bubbles: typing one code point at a time at the configured rate, the bubble's own text, the
// single callback, and closing while typing.
#include <vector>

#include "levelflow/helpers/PopupController.h"
#include "tests/levelflow/LevelFlowTestScene.h"

using engine::Node;

namespace {

TEST(PopupCodePoints, SplitsUtf8IntoWholeCodePointsAndDropsMalformedBytes) {
    struct Case {
        std::string text;
        std::vector<std::string> expected;
    };
    // A broken sequence is dropped without taking its neighbours along: in the last row \xE4
    // promises three bytes, but "a" follows, so the lead goes, "a" stays and the two stray
    // continuations go too. The literals are split in the middle because "a" and "b" are hex
    // digits and would otherwise become part of the escape before them.
    const std::vector<Case> cases = {
        {"", {}},
        {"ab", {"a", "b"}},
        {"你好", {"你", "好"}},
        {"Hi 妈妈!", {"H", "i", " ", "妈", "妈", "!"}},
        {"a\xF0\x9F\x98\x80"
         "b",
         {"a", "\xF0\x9F\x98\x80", "b"}},  // four bytes
        {"\xE4\xBD", {}},                  // cut short at the end
        {"a\xFF"
         "b",
         {"a", "b"}},  // not a lead byte
        {"\xE4"
         "a\xBD\xA0",
         {"a"}},  // lead without its continuations
    };
    for (const auto& c : cases) EXPECT_EQ(PopupController::SplitCodePoints(c.text), c.expected) << c.text;
}

// A bubble with one text label and round timings: 0.2 s to appear, 0.1 s for each character and
// 0.5 s before the callback.
class PopupTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        Config().Tweens.DefaultAppearTween = Linear(0.2f);
        Config().Tweens.DefaultDisppearTween = Linear(0.2f);
        Config().Game.Diary.TextSpawnLoop = 0.1f;
        Config().Game.DollSelectionStage.DelayNextPopUp = 0.5f;
        engine::BuildScope scope;
        Node* node = Node::Create("Bubble");
        label = Node::Create("Text", node)->AddComponent<engine::Text>();
        popup = node->AddComponent<PopupController>();
        popup->_text = label;
    }

    engine::Text* label = nullptr;
    PopupController* popup = nullptr;
};

TEST_F(PopupTest, TypesAMixedTextOneCodePointAtATimeThenCallsBackOnce) {
    const std::string text = "你好, Amy!";  // 8 code points, 12 bytes
    const auto characters = PopupController::SplitCodePoints(text);
    ASSERT_EQ(characters.size(), 8u);
    // Starts with the empty text, because the label must be seen empty while the bubble appears.
    // Eight characters therefore give nine expected states.
    std::vector<std::string> prefixes{""};
    for (const auto& c : characters) prefixes.push_back(prefixes.back() + c);

    int calls = 0;
    double start = engine::Time::time, calledAt = -1;
    popup->ActivatePopup(text, [&] {
        ++calls;
        calledAt = engine::Time::time - start;
    });
    // The bubble starts from scale 0 within the call, so it cannot flash up at full size.
    EXPECT_EQ(popup->GetNode()->LocalScale().x, 0);

    std::vector<std::string> shown;
    // 150 frames are 2.5 s, well past the callback at 0.2 + 0.8 + 0.5 = 1.5 s, so a second call
    // would be counted. Sampling each frame gives about six looks at every character, so no state
    // is missed.
    for (int frame = 0; frame < 150; ++frame) {
        harness.Frames(1);
        if (shown.empty() || shown.back() != label->GetText()) shown.push_back(label->GetText());
    }
    // Every label the player saw was a whole-character prefix, and each prefix showed in order.
    EXPECT_EQ(shown, prefixes);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(calledAt, 0.2 + 8 * 0.1 + 0.5, 4 * Frame);  // appear + characters × rate + final delay
    EXPECT_FLOAT_EQ(popup->GetNode()->LocalScale().x, 1);
}

TEST_F(PopupTest, TheBubblesOwnTextWinsAndAnEmptyTextStillCallsBack) {
    // A text set on the bubble itself wins over the one passed in. One character needs 0.2 + 0.1 +
    // 0.5 = 0.8 s, which fits in the 1 s wait.
    popup->_message = "嗨";
    int calls = 0;
    popup->ActivatePopup("ignored", [&] { ++calls; });
    harness.Advance(1.0);
    EXPECT_EQ(label->GetText(), "嗨");
    EXPECT_EQ(calls, 1);

    popup->_message.clear();
    double start = engine::Time::time, calledAt = -1;
    // With nothing to type, only the appearing and the final delay remain, 0.7 s. A caller waiting
    // for the callback does not hang on an empty text.
    popup->ActivatePopup("", [&] { calledAt = engine::Time::time - start; });
    harness.Advance(1.0);
    EXPECT_EQ(label->GetText(), "");
    EXPECT_NEAR(calledAt, 0.2 + 0.5, 4 * Frame);
}

TEST_F(PopupTest, ClosingWhileTypingHidesTheBubbleAndDropsTheOpenCallback) {
    int opened = 0, closed = 0;
    popup->ActivatePopup("一二三四五六七八", [&] { ++opened; });
    // Typing starts at 0.2 s and needs 0.8 s for eight characters, so at 0.45 s it is still in its
    // first few.
    harness.Advance(0.45);
    ASSERT_TRUE(popup->IsTyping());
    popup->ClosePopup([&] { ++closed; });
    // Left alone, the open callback would have come about 1.05 s from here. Waiting 2 s shows that
    // closing has cancelled it rather than delayed it.
    harness.Advance(2.0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(popup->GetNode()->ActiveSelf());
}

}  // namespace
