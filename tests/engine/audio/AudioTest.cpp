/*
 * Plays clips through sources and through Audio directly, then checks the list of plays that
 * Audio::Played and Audio::CountPlayed expose. The fixture forces the recorder and points the
 * assets path at a temporary folder, so a test that needs a real clip writes its WAV there before
 * loading it. Clips without a file become generated tones, which lets tests use made-up names. The
 * last test turns the recorder off and sends the same kind of calls through SDL's dummy device.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/common/Log.h"
#include "engine/platform/storage/Paths.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetForTests();
        Audio::ForceRecorder(true);
        AudioClip::ClearCache();
        // The process id and the test name keep tests that run at the same time out of each
        // other's folder.
        assets = fs::temp_directory_path() / ("audio-test-" + std::to_string(getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(assets / "Audio");
        Paths::SetAssetsOverride(assets.string());
    }
    void TearDown() override {
        Paths::SetAssetsOverride("");
        // Clips are cached by name, so without this a later test loading the same name could get a
        // clip read from this test's folder.
        AudioClip::ClearCache();
        Engine::ResetForTests();
        fs::remove_all(assets);
    }
    // A mono 16-bit WAV of the given length at 8 kHz.
    void WriteWav(const std::string& name, float seconds) {
        // At 0.5 seconds this gives 4000 samples, which take 8000 bytes at two bytes each.
        uint32_t samples = static_cast<uint32_t>(seconds * 8000);
        std::ofstream out(assets / "Audio" / (name + ".wav"), std::ios::binary);
        // Both helpers write the bytes in the host's order, which matches WAV's little-endian
        // fields on a little-endian machine.
        auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out.write("RIFF", 4);
        // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8
        // for the data header make 36, so half a second gives 8036.
        u32(36 + samples * 2);
        out.write("WAVEfmt ", 8);
        u32(16);
        // Format 1 is plain PCM; the next field is the channel count.
        u16(1);
        u16(1);
        u32(8000);
        // Bytes per second: 8000 samples of 2 bytes.
        u32(16000);
        u16(2);
        u16(16);
        out.write("data", 4);
        u32(samples * 2);
        std::vector<char> zeros(samples * 2, 0);
        out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
    }
    fs::path assets;
};

TEST_F(AudioTest, ClipsComeFromFilesOrFallBackToTones) {
    WriteWav("click", 0.5f);
    {
        // The block closes the stream, so the text is on disk before the clip is loaded.
        std::ofstream bad(assets / "Audio" / "broken.wav", std::ios::binary);
        bad << "not a wav file at all";
    }
    auto click = AudioClip::Load("click");
    EXPECT_FALSE(click->IsGenerated());
    EXPECT_NEAR(click->Length(), 0.5f, 1e-3f);
    EXPECT_EQ(AudioClip::Load("click"), click) << "cached by name";

    auto missing = AudioClip::Load("no_such_sound");
    EXPECT_TRUE(missing->IsGenerated());
    EXPECT_GT(missing->Length(), 0);
    // 44 bytes is the header alone, as WriteWav lays it out, so a larger size means there are
    // samples too.
    EXPECT_GT(missing->Bytes().size(), 44u) << "a real WAV in memory for the mixer";

    Log::Clear();
    EXPECT_TRUE(AudioClip::Load("broken")->IsGenerated());
    EXPECT_TRUE(Log::Contains("broken"));
    EXPECT_TRUE(AudioClip::Load("../../etc/passwd")->IsGenerated()) << "a name never leaves the audio folder";
}

TEST_F(AudioTest, SourcesRecordWhatTheyPlay) {
    Node* node = Node::Create("Speaker");
    auto* source = node->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Load("music"));
    source->SetVolume(0.5f);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(AudioClip::Load("pop"), 0.5f);
    // Muting comes after the first one-shot, so that record keeps 0.25 (0.5 times 0.5) and only
    // the next one reads 0.
    source->SetMute(true);
    source->PlayOneShot(AudioClip::Load("pop"));
    Audio::PlayClip(AudioClip::Load("ui"), 2.0f);

    auto& played = Audio::Played();
    // An ASSERT, because the lines below index into the list.
    ASSERT_EQ(played.size(), 4u);
    EXPECT_EQ(played[0].clip, "music");
    EXPECT_EQ(played[0].source.Get(), node);
    EXPECT_EQ(played[0].sourceName, "Speaker");
    EXPECT_FALSE(played[0].oneShot);
    EXPECT_TRUE(played[0].loop);
    EXPECT_FLOAT_EQ(played[0].volume, 0.5f);
    EXPECT_TRUE(played[1].oneShot);
    EXPECT_FLOAT_EQ(played[1].volume, 0.25f) << "source volume times the scale";
    EXPECT_FLOAT_EQ(played[2].volume, 0.0f) << "muted";
    EXPECT_EQ(played[3].source.Get(), nullptr);
    EXPECT_FLOAT_EQ(played[3].volume, 1.0f) << "clamped";
    EXPECT_EQ(Audio::CountPlayed("pop"), 2);
    EXPECT_EQ(Audio::Backend(), AudioBackend::Recorder);
}

TEST_F(AudioTest, IsPlayingFollowsTheClockAndStops) {
    WriteWav("short", 0.5f);
    Node* node = Node::Create("Speaker");
    auto* source = node->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Load("short"));
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    source->PlayOneShot(AudioClip::Load("short"));
    // The clip lasts 0.5 seconds: still playing at 0.4, over at 0.6.
    Engine::Advance(0.4);
    EXPECT_TRUE(source->IsPlaying());
    Engine::Advance(0.2);
    EXPECT_FALSE(source->IsPlaying()) << "past the clip's length";

    source->SetPitch(2);
    source->Play();
    Engine::Advance(0.3);
    EXPECT_FALSE(source->IsPlaying()) << "twice the rate, half the time";

    source->SetLoop(true);
    source->Play();
    // The pitch is still 2, so a pass takes 0.25 seconds and only the loop can keep the source
    // playing this long.
    Engine::Advance(2);
    EXPECT_TRUE(source->IsPlaying());
    node->SetActive(false);
    EXPECT_FALSE(source->IsPlaying()) << "disabling stops it";

    Log::Clear();
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(Log::Contains("without a clip"));
}

TEST_F(AudioTest, PlayOnAwakeWaitsForTheBuilderAndPlaysOnEachEnable) {
    Node* node = Node::Create("Ambient");
    auto* source = node->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Load("birds"));
    // The component woke when it was added to the active node, before this flag was set, so the
    // first play has to wait for the next frame.
    source->SetPlayOnAwake(true);
    EXPECT_EQ(Audio::CountPlayed("birds"), 0);
    Engine::Step();
    EXPECT_EQ(Audio::CountPlayed("birds"), 1);
    node->SetActive(false);
    // Enabling again plays at once, with no frame in between.
    node->SetActive(true);
    EXPECT_EQ(Audio::CountPlayed("birds"), 2);
}

}  // namespace

namespace {

// The mixer path on SDL's dummy device (no sound card needed): decoding, channels and teardown must hold up,
// and the record is the same as without a device.
TEST_F(AudioTest, MixerPathOnTheDummyDevice) {
    // Set before any sound plays, so that SDL finds the dummy driver when it opens the device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::ForceRecorder(false);
    Audio::Shutdown();
    WriteWav("file", 0.2f);
    Node* node = Node::Create("Speaker");
    auto* source = node->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Load("file"));
    source->Play();
    source->PlayOneShot(AudioClip::Load("generated"));
    for (int i = 0; i < 40; ++i) Audio::PlayClip(AudioClip::Load("burst"));  // more than there are channels
    source->SetVolume(0.3f);
    Audio::SetPaused(true);
    Audio::SetPaused(false);
    source->Stop();
    // One Play, one one-shot and 40 clips make 42: plays beyond the free channels are recorded
    // too.
    EXPECT_EQ(Audio::Played().size(), 42u);
    EXPECT_NE(Audio::Backend(), AudioBackend::None);
    Audio::Shutdown();
    Audio::ForceRecorder(true);
}

}  // namespace
