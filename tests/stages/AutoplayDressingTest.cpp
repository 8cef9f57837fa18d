// The scripted player's moves in the doll selection and the dressing, driven every frame through the
// input layer alone, carry a first launch from the dolls to the environment.
#include <gtest/gtest.h>

#include "content/autoplay/AutoplayDressing.h"
#include "engine/core/Engine.h"
#include "levelflow/level/LevelManager.h"
#include "tests/support/GameHarness.h"

namespace {

TEST(AutoplayDressing, PlaysTheSelectionAndTheDressingThroughTheInputLayer) {
    GameHarness h;
    ASSERT_TRUE(h.BootToMain());
    auto hook = engine::Engine::AddHook(
        engine::EnginePhase::Update, [] { AutoplayDressing::Tick(); }, 1000);
    bool reached = h.AdvanceUntil(
        [] {
            auto* level = LevelManager::Instance();
            return level && level->ActiveStage == eStages::Environment;
        },
        60);
    hook.Release();
    ASSERT_TRUE(reached);
    EXPECT_GE(LevelManager::Instance()->WornClothes().size(), 3u);
    EXPECT_GE(h.PrefInt("SelectedDoll", -1), 0);
    EXPECT_FALSE(h.PrefString("ClothStates").empty());
    EXPECT_TRUE(h.LogContains("autoplay: swipe to the next page"));
}

}  // namespace
