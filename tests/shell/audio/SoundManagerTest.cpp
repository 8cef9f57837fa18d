/*
 * Checks SoundManager's rules for background tracks, muting, self-stopping loops and the audio
 * listener. Sources are looked up by sound name, and the count of started clips shows whether a
 * repeated request restarted a sound or left it running. The tests step the engine by hand, since
 * loops end and spare listeners go only as frames pass.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/runtime/Time.h"
#include "shell/audio/SoundManager.h"
#include "tests/shell/ShellFixture.h"

using Kesh::SoundManager;

using SoundManagerTest = ShellTest;

TEST_F(SoundManagerTest, TheBackgroundTrackGoesOnWhenAskedAgainAndAnotherOneReplacesIt) {
    auto* sound = SoundManager::inst();
    sound->PlayBgm("bgm_a");
    Frames(10);
    sound->PlayBgm("bgm_a");
    EXPECT_EQ(engine::Audio::CountPlayed("Sound/bgm_a"), 1);  // no restart
    EXPECT_TRUE(sound->Source("bgm_a")->IsPlaying());
    sound->PlayBgm("bgm_b");
    EXPECT_FALSE(sound->Source("bgm_a")->IsPlaying());
    EXPECT_TRUE(sound->Source("bgm_b")->IsPlaying());
    EXPECT_EQ(sound->CurrBgm(), "bgm_b");

    sound->SetMusic(false);  // music only; new music starts silent
    sound->PlaySound("click");
    EXPECT_FLOAT_EQ(sound->Source("bgm_b")->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(sound->Source("click")->Volume(), 1.0f);
    sound->PlayMusic("bgm_c");
    // The mute is kept as a setting and also applies to a source first used after it was turned
    // off.
    EXPECT_FLOAT_EQ(sound->Source("bgm_c")->Volume(), 0.0f);
}

TEST_F(SoundManagerTest, AReTriggeredLoopStopsTwoTenthsOfASecondAfterTheLastTrigger) {
    auto* sound = SoundManager::inst();
    engine::Time::timeScale = 0;  // real time, whatever the game's scale
    // Triggers come every 0.1 s, inside the 0.2 s limit, so each one puts off the stop and the
    // clip starts only once.
    for (int i = 0; i < 5; ++i) {
        sound->PlaySoundLoopStop("engine", 3);
        engine::Engine::Advance(0.1);
        EXPECT_TRUE(sound->Source("engine")->IsPlaying()) << i;
    }
    EXPECT_EQ(engine::Audio::CountPlayed("Sound/engine"), 1);
    // The last trigger was 0.1 s before this, so the total of 0.25 s passes the limit.
    engine::Engine::Advance(0.15);
    EXPECT_FALSE(sound->Source("engine")->IsPlaying());
    engine::Time::timeScale = 1;
}

TEST_F(SoundManagerTest, ExactlyOneListenerIsKept) {
    auto* sound = SoundManager::inst();
    Frames(1);
    EXPECT_EQ(engine::AudioListener::Enabled().size(), 1u);
    engine::Node::Create("Camera A")->AddComponent<engine::AudioListener>();
    engine::Node::Create("Camera B")->AddComponent<engine::AudioListener>();
    // Gives the manager frames in which to notice the new listeners; its own node must be the one
    // left.
    Frames(2);
    ASSERT_EQ(engine::AudioListener::Enabled().size(), 1u);
    EXPECT_EQ(engine::AudioListener::Enabled()[0]->GetNode(), sound->GetNode());
}
