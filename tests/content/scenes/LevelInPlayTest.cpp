// The main scene's interface around a level in play: the HUD's level label, the stage progress bar and
// the settings screen's sound toggles, played through the harness on the real scene.
#include <gtest/gtest.h>

#include "content/autoplay/Autoplayer.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/platform/storage/Prefs.h"
#include "engine/ui/graphics/Text.h"
#include "framework/audio/SoundManager.h"
#include "framework/managers/GameManagerBase.h"
#include "framework/managers/HUDManager.h"
#include "levelflow/level/LevelManager.h"
#include "levelflow/level/StageManager.h"
#include "tests/support/GameHarness.h"

namespace {

int MarksShown() {
    int shown = 0;
    for (auto& mark : StageManager::Instance()->_completedImages)
        if (mark && mark->GetNode()->ActiveSelf() && mark->GetNode()->LocalScale().x > 0.99f) ++shown;
    return shown;
}

TEST(LevelInPlay, TheLabelShowsTheLevelUntilItsCompletionAndOneMarkPopsInPerStageChange) {
    GameHarness harness;
    harness.LoadScene("Main");
    harness.Frames(1);
    auto* hud = TulvoSDK::HUDManager::Instance();
    ASSERT_TRUE(hud && StageManager::Instance());
    engine::Node* label = harness.Find("LevelText");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), "关卡 1");
    EXPECT_EQ(MarksShown(), 0);

    int changes = 0;
    std::vector<int> marksAfter;
    auto changed = LevelManager::OnStageChanged.Subscribe([&] {
        ++changes;
        marksAfter.push_back(StageManager::Instance()->ActiveStageMark());
    });
    bool labelShownAtCompletion = true;
    auto completed =
        TulvoSDK::GameManagerBase::OnLevelCompleted.Subscribe([&] { labelShownAtCompletion = label->ActiveSelf(); });

    Autoplayer player(1);
    ASSERT_TRUE(harness.AdvanceUntil([&] { return player.Finished(); }, 120));
    ASSERT_TRUE(player.Succeeded());
    EXPECT_EQ(changes, 3);                               // College: selection, dressing, environment
    EXPECT_EQ(marksAfter, (std::vector<int>{1, 2, 3}));  // the bar hears each change first
    EXPECT_EQ(MarksShown(), 3);
    EXPECT_FALSE(labelShownAtCompletion);
    EXPECT_TRUE(label->ActiveSelf());  // the diary's reset shows it again, on the next level
    EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), "关卡 2");
}

// Plays one effect on the sound manager's game source; the volume it was recorded at.
float EffectVolume() {
    engine::Audio::ClearRecord();
    SoundManager::Instance()->PlaySound(eSFXTypes::ClothTap);
    const auto& played = engine::Audio::Played();
    return played.empty() ? -1.0f : played.back().volume;
}

TEST(LevelInPlay, TheSettingsTogglesMuteMusicAndEffectsAndTheChoiceSurvivesARestart) {
    GameHarness harness;
    harness.LoadScene("Main");
    harness.Advance(0.5);
    ASSERT_TRUE(harness.Tap("Doll1"));  // starts the game: the in-game screen with its settings button
    harness.Advance(1);
    ASSERT_TRUE(harness.Tap("SettingsButton"));
    harness.Advance(1);
    ASSERT_NE(harness.Find("MusicButton"), nullptr);
    auto* sound = SoundManager::Instance();
    EXPECT_FALSE(sound->MusicSource->Mute());
    float loud = EffectVolume();
    EXPECT_GT(loud, 0);

    ASSERT_TRUE(harness.Tap("MusicButton"));
    EXPECT_TRUE(sound->MusicSource->Mute());
    EXPECT_TRUE(harness.Find("MusicButtonOff"));
    EXPECT_FALSE(harness.Find("MusicButtonOn"));
    EXPECT_FLOAT_EQ(EffectVolume(), loud);  // music alone

    ASSERT_TRUE(harness.Tap("SFXButton"));
    EXPECT_FLOAT_EQ(EffectVolume(), 0);
    EXPECT_TRUE(sound->SFXUIAudioSource->Mute());
    ASSERT_TRUE(harness.Tap("SFXButton"));
    EXPECT_FLOAT_EQ(EffectVolume(), loud);
    ASSERT_TRUE(harness.Tap("SFXButton"));
    harness.Frames(1);  // the prefs file is written at the frame's end

    engine::Prefs::Reload();  // a restart: the saved file is all that is left
    harness.LoadScene("Main");
    harness.Frames(1);
    sound = SoundManager::Instance();
    EXPECT_TRUE(sound->MusicSource->Mute());
    EXPECT_FLOAT_EQ(EffectVolume(), 0);
}

}  // namespace
