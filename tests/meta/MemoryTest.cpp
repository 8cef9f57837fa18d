// Memory slots and the picture's carry, in the main scene: the typing's pace follows the memory's
// voice clip, the unlock fills its mask with a percentage and answers the diary once per request
// round, and the carried picture lands in its slot with the slot's scale.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/building/Templates.h"
#include "engine/core/runtime/Time.h"
#include "engine/platform/storage/Prefs.h"
#include "framework/config/GameConfig.h"
#include "meta/DiaryController.h"
#include "meta/EnvironmentSaver.h"
#include "meta/MemoryContainer.h"
#include "stages/hands/HandController.h"
#include "tests/support/GameHarness.h"

namespace {

class Memory : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::SetInt("HighScoreLevel", 2);
        harness.LoadScene("Main");
        diary = engine::SceneManager::FindObjectOfType<DiaryController>(true);
        ASSERT_NE(diary, nullptr);
        harness.Advance(5);  // the run's own unlock of memory 0 is over
    }
    void TearDown() override { TulvoSDK::GameConfig::ClearForTests(); }
    TulvoSDK::GameConfig& Config() const { return *TulvoSDK::GameConfig::Instance(); }
    static double Now() { return engine::Time::time; }
    static std::string Text(MemoryContainer& m) { return m._memoryText->GetText(); }

    GameHarness harness;
    DiaryController* diary = nullptr;
};

TEST(MemoryTyping, TheStepIsTheClipsLengthOverTheCharactersTimesOnePointThreeFive) {
    engine::AudioClip::Put(engine::AudioClip::Tone("Clip10", 440, 10));
    engine::AudioClip::Put(engine::AudioClip::Tone("Clip3", 440, 3));
    engine::AudioClip::Put(engine::AudioClip::Tone("Clip6", 440, 6));
    const std::string text27(27, 'a');
    const std::string chinese10 = "今天是我上大学的第一";  // ten characters, three bytes each
    const struct {
        std::string text;
        std::vector<std::string> clips;
        int doll;
        float step;
    } cases[] = {
        {text27, {"Clip10"}, 0, 10.0f / (27 * 1.35f)},                     // about 0.274 s
        {chinese10, {"Clip3", "Clip6", "Clip3"}, 4, 6.0f / (10 * 1.35f)},  // doll 4 of 3 clips: clip 1
        {text27, {}, 0, 0.01f},                                            // no clip: the fallback
        {"", {"Clip10"}, 0, 0.01f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(MemoryContainer::TypingStep(c.text, c.clips, c.doll, 0.01f), c.step, 1e-5) << c.text;
    EXPECT_EQ(MemoryContainer::Characters(chinese10).size(), 10u);
    EXPECT_EQ(MemoryContainer::PercentText(0.456f), "46%");
    EXPECT_EQ(MemoryContainer::PercentText(1.0f), "100%");
}

TEST_F(Memory, TheTextTypesAtTheClipsPaceAfterTheDelayThenCallsBack) {
    engine::AudioClip::Put(engine::AudioClip::Tone("Clip10", 440, 10));
    auto& data = Config().Assets.Environments[eEnvironments::Cafe];
    data.DiaryText = std::string(27, 'x');
    data.TextAudios = {"Clip10"};
    Config().Game.Diary.DelayToSpawnText = 0.5f;
    MemoryContainer& memory = *diary->Memory(1);
    double done = -1;
    double start = Now();
    memory.SpawnText([&] { done = Now(); });
    EXPECT_EQ(Text(memory), "");
    harness.Advance(0.45);
    EXPECT_EQ(Text(memory), "");  // the delay
    harness.Advance(0.1);
    EXPECT_EQ(Text(memory), "x");
    harness.Advance(0.274 * 10);
    EXPECT_EQ(Text(memory).size(), 11u);
    ASSERT_TRUE(harness.AdvanceUntil([&] { return done >= 0; }, 10));
    EXPECT_NEAR(done - start, 0.5 + 10.0 / 1.35, 3.0 / 60);  // 1/1.35 of the clip, after the delay
    EXPECT_EQ(Text(memory), data.DiaryText);
}

TEST_F(Memory, AnUnlockFillsTheMaskShowsTheNewTagAndAnswersOncePerRound) {
    MemoryContainer& memory = *diary->Memory(5);
    ASSERT_FALSE(memory.IsUnlocked());
    engine::Prefs::SetInt("UnlockedEnvironments", 9);
    int answers = 0;
    memory.Unlock([&] { ++answers; });
    harness.Advance(0.75);  // half of the 1.5 s fill
    float y = memory._innerMask->LocalScale().y;
    EXPECT_GT(y, 0.2f);
    EXPECT_LT(y, 0.9f);
    EXPECT_EQ(memory._percentageText->GetText(), MemoryContainer::PercentText(y));
    ASSERT_TRUE(harness.AdvanceUntil([&] { return answers > 0; }, 5));
    EXPECT_FLOAT_EQ(memory._innerMask->LocalScale().y, 1.0f);
    EXPECT_TRUE(memory._newTag->GetNode()->ActiveSelf());  // "UnlockedEnvironments" is at most 9
    harness.Advance(1);
    EXPECT_FALSE(memory._percentageText->GetNode()->ActiveSelf());

    memory.Unlock([&] { ++answers; });  // a second request in the run: only the particle
    harness.Advance(3);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(memory._unlockParticle->IsPlaying());

    // After a force close (the replay) the next request is answered again, at once, and only once.
    memory.SetMemoryClosed(eEnvironments::Skiing, true);
    memory.Unlock([&] { ++answers; });
    EXPECT_EQ(answers, 2);
    memory.Unlock([&] { ++answers; });
    EXPECT_EQ(answers, 2);

    MemoryContainer& later = *diary->Memory(7);
    engine::Prefs::SetInt("UnlockedEnvironments", 10);
    bool unlocked = false;
    later.Unlock([&] { unlocked = true; });
    ASSERT_TRUE(harness.AdvanceUntil([&] { return unlocked; }, 5));
    EXPECT_FALSE(later._newTag->GetNode()->ActiveSelf());
}

TEST_F(Memory, ThePictureIsCarriedIntoTheSlotWithTheSlotsScale) {
    MemoryContainer& memory = *diary->Memory(2);
    engine::Node* anchor = memory.MemoryImagePos.Get();
    anchor->SetLocalScale({0.5f, 0.4f, 1});  // under a slot of scale one
    engine::Node* made = engine::Templates::Instantiate("EnvironmentSave", nullptr);
    auto* picture = made->GetComponent<EnvironmentSaver>();
    made->SetPosition({0, -20, 0});
    auto* hands = HandController::Instance();
    ASSERT_NE(hands, nullptr);

    std::vector<std::string> order;
    double start = Now();
    double landed = -1;
    picture->EnvironmentMoveToDiary(memory.GetMemoryTargetAndDestroyPrev(), [&] {
        landed = Now();
        order.push_back(made->Parent() == anchor ? "callback in slot" : "callback");
        order.push_back(hands->_leftHand.HandPivot->Parent() == picture->_leftHandPos.Get() ? "hand holds"
                                                                                            : "hand free");
    });
    EXPECT_EQ(picture->TargetScale(), glm::vec3(0.5f, 0.4f, 0.5f));
    harness.Advance(1.05);
    EXPECT_NEAR(hands->_leftHand.HandPivot->LocalScale().x, 1.25f * 2.5f, 1e-4);  // the hand grows at 1 s
    ASSERT_TRUE(harness.AdvanceUntil([&] { return landed >= 0; }, 10));
    // 1 s, 0.15 s, the hand's coming and closing, 0.3 s, the 1 s flight and the 0.25 s snap.
    EXPECT_GT(landed - start, 1 + 0.15 + 0.3 + 1 + 0.25);
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "hand holds"}));
    harness.Frames(1);
    EXPECT_EQ(made->Parent(), anchor);
    glm::vec3 body = picture->_base->LossyScale();
    EXPECT_NEAR(body.x, 0.5f, 1e-5);
    EXPECT_NEAR(body.y, 0.4f, 1e-5);
    EXPECT_NEAR(body.z, 0.5f, 1e-5);
    EXPECT_NEAR(glm::distance(made->Position(), anchor->Position()), 0, 1e-3);
    EXPECT_FALSE(picture->IsCarrying());
}

}  // namespace
