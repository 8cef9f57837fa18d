#pragma once
// A fixture for the level flow's own classes: the game harness (fresh engine, temp data folder, the
// real configuration asset) with the configuration reloaded for each test, so a test may change
// timings without leaking them into the next one.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/building/BuildScope.h"
#include "engine/core/common/Log.h"
#include "engine/core/runtime/Time.h"
#include "framework/config/GameConfig.h"
#include "tests/support/GameHarness.h"

class LevelFlowTest : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60.0;

    void SetUp() override { TulvoSDK::GameConfig::ClearForTests(); }
    void TearDown() override { TulvoSDK::GameConfig::ClearForTests(); }

    static TulvoSDK::GameConfig& Config() { return *TulvoSDK::GameConfig::Instance(); }
    static DefaultTween Linear(float seconds) { return {seconds, engine::Ease::Linear}; }

    GameHarness harness;
};
