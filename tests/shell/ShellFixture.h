/*
 * Puts the engine's and shell's process-wide state back to a known start around each test and
 * gives the test a raw pointer for scripting the Java side. Tests that loop over cases call
 * TearDown and SetUp themselves, so the pair has to work repeatedly within one test.
 */
#pragma once
// A clean engine and shell for each test: its own temp data folder, the embedded Android side
// installed and reachable for scripting, log capture without echo.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "bridge/android/JavaSide.h"
#include "bridge/android/SimulatedJavaSide.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/common/Log.h"
#include "engine/platform/storage/Paths.h"
#include "engine/platform/storage/Prefs.h"
#include "shell/game/ShellReset.h"

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        // Process id, counter and random number together keep folders apart between parallel runs
        // and repeated set-ups.
        dataDir = std::filesystem::temp_directory_path() /
                  ("shell-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                   std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dataDir);
        engine::Engine::ResetForTests();
        Kesh::ResetShellForTests();
        engine::Log::SetEcho(false);
        engine::Audio::ForceRecorder(true);
        engine::Paths::SetPersistentDataPath(dataDir.string());
        // Has to follow the path change, so that preferences are read from the new folder.
        engine::Prefs::Reload();
        auto side = std::make_unique<Zeph::SimulatedJavaSide>();
        // Taken before the move, which leaves side empty.
        java = side.get();
        Zeph::JavaSide::Install(std::move(side));
        // Comes last, so messages from set-up cannot satisfy a test's log check.
        engine::Log::Clear();
    }
    void TearDown() override {
        engine::Engine::ResetForTests();
        Kesh::ResetShellForTests();
        engine::Paths::SetPersistentDataPath("");
        engine::Prefs::Reload();
        // With an error code, a failed removal does not throw out of the teardown.
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Step();
    }

    std::filesystem::path dataDir;
    Zeph::SimulatedJavaSide* java = nullptr;  // owned by JavaSide
};
