#pragma once
// A fixture for the environment classes: the real "Main" scene through the game harness (pools,
// cameras, level manager, haptics) and a small environment built with the content kit at the origin,
// where the main camera looks. The configuration is reloaded for each test.
#include <gtest/gtest.h>

#include <functional>

#include "content/episodes/EnvironmentKit.h"
#include "engine/core/Node.h"
#include "engine/core/building/BuildScope.h"
#include "engine/core/runtime/Time.h"
#include "engine/platform/storage/Prefs.h"
#include "environments/EnvironmentBase.h"
#include "framework/config/GameConfig.h"
#include "tests/support/GameHarness.h"

// The base with its hooks open to the test.
class TestEnvironment : public EnvironmentBase {
public:
    using EnvironmentBase::OnDollMovedToEnvironment;
    using EnvironmentBase::OnEnvironmentAction;
    using EnvironmentBase::OnSecondEnvironmentAction;
};

class EnvironmentTest : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60.0;

    void SetUp() override {
        TulvoSDK::GameConfig::ClearForTests();
        engine::Prefs::SetInt("HighScoreLevel", 2);  // a returning player: no level is built in front of the camera
        h.LoadScene("Main");
        h.Frames(2);
    }
    void TearDown() override { TulvoSDK::GameConfig::ClearForTests(); }

    static TulvoSDK::GameConfig& Config() { return *TulvoSDK::GameConfig::Instance(); }
    static double Now() { return engine::Time::time; }

    // A root "Test Environment" with its places, cameras and next button; `fill` adds the rest.
    TestEnvironment* Build(const std::function<void(TestEnvironment&, engine::Node*)>& fill = {}) {
        engine::BuildScope scope;
        engine::Node* root = engine::Node::Create("Test Environment");
        auto* environment = root->AddComponent<TestEnvironment>();
        EnvironmentKit::AddPlaces(*environment, {0, -1, 0});
        EnvironmentKit::AddNextButton(*environment, root, {0, -6, 0});
        if (fill) fill(*environment, root);
        return environment;
    }

    GameHarness h;
};
