/*
 * Checks the sound manager from both ends: the volume and mute state on the audio sources, and the
 * flags in the prefs. The tests build the managers themselves instead of in a shared set-up,
 * because one must save a flag and another must remove a source before the managers wake. Audio
 * shutters are covered too; they follow the effects flag and ignore the music flag.
 */
#include "engine/audio/Audio.h"
#include "framework/audio/SoundManager.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/helpers/AudioShutter.h"
#include "tests/framework/FrameworkTestScene.h"

using namespace engine;
using namespace TulvoSDK;

namespace {

class SoundManagerTest : public FrameworkTest {
protected:
    // The source gets its volume before the shutter is added, and both wake when the scope closes,
    // so the shutter captures this value as the one to restore.
    AudioShutter* MakeShutter(float volume) {
        BuildScope scope;
        Node* node = Node::Create("Extra Source");
        node->AddComponent<AudioSource>()->SetVolume(volume);
        return node->AddComponent<AudioShutter>();
    }
};

TEST_F(SoundManagerTest, AnEffectPlaysWithItsRecordsVolumeAndPitchAndAnUnknownOneIsSkipped) {
    auto m = BuildManagers();
    // Drops whatever building the managers logged, so the error count at the end covers the play
    // calls alone.
    Log::Clear();
    auto* sound = m.soundManager;
    sound->PlaySound(eSFXTypes::ClothTap);
    EXPECT_EQ(Audio::CountPlayed("SFX_ClothTap"), 1);
    EXPECT_FLOAT_EQ(sound->SFXGameAudioSource->Volume(), 0.8f);

    // Three ways to play nothing: an erased record, a null record and a volume of 0. The recorder
    // stays at the one clip played above, and no error is logged.
    GameConfig::Instance()->Sound.SoundsDict.erase(eSFXTypes::Flash);
    sound->PlaySound(eSFXTypes::Flash);
    sound->PlaySound(static_cast<const SoundVariables*>(nullptr));
    sound->PlaySFX(AudioClip::Load("SFX_Quiet"), 0);
    EXPECT_EQ(Audio::Played().size(), 1u);
    EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(SoundManagerTest, TheSavedFlagsReachTheSourcesAtWakeAndOnEveryChange) {
    PlayerPrefManager::SetIsSFXMuted(true);  // applied when the manager wakes
    auto m = BuildManagers();
    auto* sound = m.soundManager;
    EXPECT_TRUE(sound->SFXGameAudioSource->Mute());
    EXPECT_TRUE(sound->SFXUIAudioSource->Mute());
    sound->SetSFXMute(false);
    EXPECT_FALSE(sound->SFXGameAudioSource->Mute());
    EXPECT_FALSE(sound->SFXUIAudioSource->Mute());
    // The prefs folder is new for this test, so music starts unmuted and one toggle saves 1.
    sound->ToggleMusicMute();
    EXPECT_TRUE(sound->MusicSource->Mute());
    EXPECT_FALSE(sound->SFXGameAudioSource->Mute());
    EXPECT_EQ(Prefs::GetInt("IsMusicMuted", -1), 1);
}

TEST_F(SoundManagerTest, WithoutAnInterfaceSourceTheEffectsFlagLeavesTheGameSourceAlone) {
    FrameworkManagers m;
    {
        BuildScope scope;
        m = FrameworkScene::AddManagers(Node::Create("Root"));
        // Destroyed while the scope is still open, so the manager wakes without this source.
        Engine::DestroyImmediate(m.soundManager->SFXUIAudioSource->GetNode());  // a scene without the click source
    }
    auto* sound = m.soundManager;
    // The flag is saved, but with one of the two effects sources gone the other is not muted
    // either.
    sound->SetSFXMute(true);
    EXPECT_FALSE(sound->SFXGameAudioSource->Mute());
    EXPECT_EQ(Prefs::GetInt("IsSFXMuted", -1), 1);
    sound->SetMusicMute(true);  // music still follows its own flag
    EXPECT_TRUE(sound->MusicSource->Mute());
}

TEST_F(SoundManagerTest, ShuttersFollowTheEffectsFlagAndRestoreTheirCapturedVolume) {
    auto m = BuildManagers();
    auto* shutter = MakeShutter(0.6f);
    m.soundManager->SetSFXMute(true);
    EXPECT_FLOAT_EQ(shutter->_audioSource->Volume(), 0);
    // 0.3 differs from the captured 0.6, so the check after unmuting shows which of the two is
    // restored.
    shutter->_audioSource->SetVolume(0.3f);  // changed while muted
    m.soundManager->SetSFXMute(false);
    EXPECT_FLOAT_EQ(shutter->_audioSource->Volume(), 0.6f);  // the volume captured at setup

    m.soundManager->SetMusicMute(true);  // music raises nothing
    EXPECT_FLOAT_EQ(shutter->_audioSource->Volume(), 0.6f);

    m.soundManager->SetSFXMute(true);
    auto* late = MakeShutter(0.9f);  // enabled while muted: starts silent
    EXPECT_FLOAT_EQ(late->_audioSource->Volume(), 0);
}

TEST_F(SoundManagerTest, PauseAndResumeLeaveTheSavedFlagsAsTheyWere) {
    auto m = BuildManagers();
    // Music is muted beforehand and effects are not. Pausing mutes the effects flag as well; a
    // resume that cleared both flags would turn the music back on.
    m.soundManager->SetMusicMute(true);
    m.soundManager->PauseGameMusicEvent(true);
    EXPECT_TRUE(PlayerPrefManager::IsSFXMuted());
    m.soundManager->PauseGameMusicEvent(false);
    EXPECT_TRUE(PlayerPrefManager::IsMusicMuted());
    EXPECT_FALSE(PlayerPrefManager::IsSFXMuted());
}

}  // namespace
