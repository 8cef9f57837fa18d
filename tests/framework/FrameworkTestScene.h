#pragma once
// A test fixture for the framework: a fresh engine, the prefs in an own temp folder, the real
// configuration asset, recorders for haptics and audio, and a helper that builds a scene of managers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/building/BuildScope.h"
#include "engine/core/common/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Input.h"
#include "engine/platform/storage/Paths.h"
#include "engine/platform/storage/Prefs.h"
#include "framework/config/GameConfig.h"
#include "framework/core/FrameworkScene.h"

class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        dataDir = std::filesystem::temp_directory_path() /
                  ("framework-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        engine::Engine::ResetForTests();
        engine::Paths::SetPersistentDataPath(dataDir.string());
        engine::Paths::SetAssetsOverride(GAME_SOURCE_ASSETS);
        engine::Prefs::Reload();
        engine::Audio::ForceRecorder(true);
        engine::Haptics::ResetForTests();
        engine::Clock::ResetForTests();
        engine::Input::ResetForTests();
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        TulvoSDK::GameConfig::ClearForTests();
    }
    void TearDown() override {
        engine::Engine::ResetForTests();
        TulvoSDK::GameConfig::ClearForTests();
        engine::Paths::ResetForTests();
        engine::Prefs::Reload();
        engine::Clock::ResetForTests();
        std::filesystem::remove_all(dataDir);
    }

    // Every framework manager under one root, woken together.
    TulvoSDK::FrameworkManagers BuildManagers() {
        engine::BuildScope scope;
        return TulvoSDK::FrameworkScene::AddManagers(engine::Node::Create("Managers Root"));
    }

    static int ErrorCount() {
        int n = 0;
        for (const auto& line : engine::Log::Lines()) n += line.level == engine::LogLevel::Error;
        return n;
    }

    std::filesystem::path dataDir;
};
