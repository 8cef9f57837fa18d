/*
 * Contrasts two music players on a repeated play request: the game's background music starts over,
 * while the scene's music carries on. Playback time after a one-second advance tells the two
 * apart.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "shell/audio/GameBgmManager.h"
#include "shell/audio/MusicManager.h"
#include "tests/shell/ShellFixture.h"

using MusicTest = ShellTest;

TEST_F(MusicTest, BgmRestartsOnPlayWhileTheSceneMusicKeepsPlaying) {
    auto* bgm = GameBgmManager::inst();
    bgm->PlayOrStopMusic(true);
    ASSERT_NE(bgm->Source(), nullptr);
    EXPECT_TRUE(bgm->Source()->Loop());
    // Moves playback well past 0.1 s, so the check below can only pass after a restart.
    engine::Engine::Advance(1);
    bgm->PlayOrStopMusic(true);
    EXPECT_LT(bgm->Source()->PlaybackTime(), 0.1f);  // from the start again

    auto* node = engine::Node::Create("Music");
    auto* music = node->AddComponent<MusicManager>();
    EXPECT_EQ(MusicManager::Instance(), music);
    // A 30 s clip cannot run out or wrap round during the two seconds or so played here.
    music->sounds_ZVRKT.source->SetClip(engine::AudioClip::Tone("theme", 440, 30));
    music->PlayOrStopMusic(true);
    engine::Engine::Advance(1);
    music->PlayOrStopMusic(true);
    EXPECT_GT(music->sounds_ZVRKT.source->PlaybackTime(), 0.9f);  // not restarted
    music->MusicEnabled(false);
    EXPECT_FALSE(music->sounds_ZVRKT.source->IsPlaying());
}
