#include "app/GameApp.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "bridge/BridgeManagers.h"
#include "bridge/BridgeMessages.h"
#include "content/autoplay/Autoplayer.h"
#include "content/scenes/GameContent.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/common/Log.h"
#include "engine/core/runtime/Application.h"
#include "engine/core/runtime/Time.h"
#include "engine/platform/Random.h"
#include "engine/platform/http/Http.h"
#include "engine/platform/storage/Paths.h"
#include "engine/platform/storage/Prefs.h"
#include "engine/render/frame/Display.h"
#include "engine/render/frame/Renderer.h"

using engine::Log;

namespace {

bool TimeUp(const Options& o) { return o.seconds && engine::Time::unscaledTime + 1e-9 >= *o.seconds; }

// Headless frames are exactly 1/60 s of game time and run as fast as the machine allows.
void RunHeadless(const Options& o, Autoplayer* player) {
    while (!TimeUp(o) && !engine::Display::QuitRequested()) {
        engine::Engine::Step();
        if (player && player->Finished()) break;
    }
}

// Window frames follow the real clock, paced to 60 a second.
void RunWindow(const Options& o, Autoplayer* player) {
    using Clock = std::chrono::steady_clock;
    constexpr auto frame = std::chrono::microseconds(16667);
    auto last = Clock::now();
    while (!TimeUp(o) && !engine::Display::QuitRequested()) {
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        engine::Engine::Step(dt);
        if (player && player->Finished()) break;
        auto spent = Clock::now() - now;
        if (spent < frame) std::this_thread::sleep_for(frame - spent);
    }
}

// As the Java side would answer: once the main scene runs (at most 30 s of game time), to the
// addressed manager, made first if the game has not used it yet.
void DeliverBridgeMessages(const std::vector<Options::BridgeMessage>& messages) {
    for (int frame = 0; frame < 30 * 60; ++frame) {
        auto* scene = engine::SceneManager::ActiveScene();
        if (scene && scene->Name() == "Main") break;
        engine::Engine::Step();
    }
    engine::Engine::Step();  // the main scene's objects have woken
    for (const auto& m : messages) {
        Zeph::BridgeManagers::Ensure(m.object);
        Log::Info("bridge-send: " + m.object + "." + m.method + "(" + std::to_string(m.text.size()) + " bytes)");
        Zeph::BridgeMessages::Deliver(m.object, m.method, m.text);
    }
}

}  // namespace

int GameApp::Run(const Options& o) {
    if (o.help) {
        std::fputs(Options::Usage().c_str(), stdout);
        return 0;
    }
    if (!o.error.empty()) {
        std::fprintf(stderr, "game: %s\n%s", o.error.c_str(), Options::Usage().c_str());
        return 2;
    }
    if (!o.dataDir.empty()) engine::Paths::SetPersistentDataPath(o.dataDir);
    if (!o.assetsDir.empty()) engine::Paths::SetAssetsOverride(o.assetsDir);
    if (o.seed)
        engine::Random::Seed(*o.seed);
    else
        engine::Random::SeedFromEntropy();

    if (o.checkConfig) return GameContent::CheckConfig() ? 0 : 1;

    engine::Display::SetQuitRequested(false);
    bool headless = o.headless || !engine::Display::HasPhysicalDisplay();
    if (!engine::Display::Open(headless)) {
        Log::Error("no display could be opened, not even headless");
        return 1;
    }
    // Headless runs play faster than real time: sounds are recorded, never sent to a device.
    if (engine::Display::IsHeadless())
        engine::Audio::ForceRecorder(true);
    else
        engine::Audio::Backend();  // opens the mixer now, so the first sound does not stall a frame
    Log::Info(std::string("game: ") + (engine::Display::IsHeadless() ? "headless" : "window") + ", renderer " +
              engine::Display::RendererName() + ", seed " + std::to_string(engine::Random::SeedUsed()));

    GameContent::Register({.debug = o.debug || o.autoplay});  // the scripted player may use the debug keys
    GameContent::Boot();

    if (!o.bridgeSends.empty()) DeliverBridgeMessages(o.bridgeSends);

    std::unique_ptr<Autoplayer> player;
    if (o.autoplay) player = std::make_unique<Autoplayer>(o.levels.value_or(0));

    if (engine::Display::IsHeadless())
        RunHeadless(o, player.get());
    else
        RunWindow(o, player.get());

    engine::Application::Quit();  // the run ends: listeners save (a closed window has already quit)

    int code = 0;
    if (player && !player->Succeeded()) code = 1;
    if (!o.screenshot.empty() && !engine::Renderer::SaveScreenshot(o.screenshot)) {
        Log::Error("could not write the screenshot " + o.screenshot);
        code = 1;
    }
    if (engine::Display::QuitRequested()) Log::Info("game: asked to quit; saving and closing");
    player.reset();
    // The scenes go first: their teardown may still set prefs, and reaches engine services that must outlive
    // it. No frame ends after it, so what it set is written here.
    engine::Engine::Shutdown();
    if (!engine::Prefs::Flush()) code = code ? code : 1;
    engine::Http::Shutdown();
    engine::Display::Close();
    return code;
}
