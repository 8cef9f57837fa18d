#pragma once
// A fresh engine and bridge per test, with the embedded Java side reading the bridge's test assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "bridge/android/SimulatedJavaSide.h"
#include "engine/core/Engine.h"
#include "engine/core/common/Log.h"
#include "engine/core/runtime/MainThreadQueue.h"

class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        Zeph::SimulatedJavaSide::SetAssetsFolder(AssetsFolder());
        engine::Engine::ResetForTests();
        engine::Log::Clear();
        auto owned = std::make_unique<Zeph::SimulatedJavaSide>();
        java = owned.get();
        Zeph::JavaSide::Install(std::move(owned));
    }
    void TearDown() override { engine::Engine::ResetForTests(); }

    static std::string AssetsFolder() {
        return GAME_SOURCE_ASSETS;  // the packaged assets the embedded side reads
    }

    Zeph::SimulatedJavaSide* java = nullptr;  // owned by JavaSide
};
