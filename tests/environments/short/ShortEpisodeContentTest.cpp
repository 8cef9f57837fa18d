// The short episodes' content: the shelter's corner for a dog choice that has none, the content check
// that names an empty or badly started bubble spawner, and College's bubbles in the girl's dressing.
#include <gtest/gtest.h>

#include "content/episodes/EnvironmentContent.h"
#include "content/episodes/EnvironmentKit.h"
#include "content/episodes/ShortEpisodes.h"
#include "engine/core/building/BuildScope.h"
#include "engine/core/building/Templates.h"
#include "engine/platform/storage/Prefs.h"
#include "environments/InteractionZone.h"
#include "environments/short/EnvironmentShelter.h"
#include "levelflow/camera/CameraManager.h"
#include "levelflow/helpers/PopupController.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/girl/StageDressing.h"
#include "tests/environments/EnvironmentTestScene.h"

using engine::Node;

namespace {

// The shelter has three corners, and dog n lights zone n. Both -1 (no dog chosen) and 7 (past the
// last corner) must fall back to zone 0 instead of leaving the shelter empty.
TEST_F(EnvironmentTest, TheShelterFurnishesTheChosenDogsCornerAndTheFirstWhenNoneFits) {
    for (auto [dog, corner] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{-1, 0}, std::pair{7, 0}}) {
        SCOPED_TRACE(dog);
        // Set before Instantiate: the zones are read straight afterwards with no frame in between,
        // so the choice must already be applied when the template is built.
        engine::Prefs::SetInt("SelectedDog", dog);
        Node* root = engine::Templates::Instantiate("EnvironmentShelter");
        auto* shelter = root->GetComponent<EnvironmentShelter>();
        ASSERT_EQ(shelter->InteractionZones.size(), 3u);
        // Compares every zone, not just the expected one, so a second corner left on fails too.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(shelter->InteractionZones[static_cast<size_t>(i)]->GetNode()->ActiveSelf(), i == corner) << i;
        engine::Engine::Destroy(root);
        h.Frames(1);
    }
}

TEST_F(EnvironmentTest, TheContentCheckNamesSpawnersThatCouldNeverCallBack) {
    // Baseline: the registered content yields no faults, so the two counted below can come from
    // the replacement alone.
    EXPECT_TRUE(EnvironmentContent::Check().empty());
    // Takes over College's name with a scene that is sound except for its two spawners: one
    // without bubbles, one whose first bubble carries the closing flag.
    engine::Templates::Register("EnvironmentCollege", [](Node* parent) {
        Node* root = Node::Create("EnvironmentCollege", parent);
        auto* env = root->AddComponent<TestEnvironment>();
        EnvironmentKit::AddPlaces(*env, {0, 0, 0});
        EnvironmentKit::AddNextButton(*env, root, {0, -6, 0});
        EnvironmentKit::AddBubbles(root, "Silent", {});
        EnvironmentKit::AddBubbles(root, "Backwards", {{"a", true}, {"b"}});
        return root;
    });
    // The faults are kept and the real template is put back before any ASSERT, because a failing
    // ASSERT leaves the test and would skip the restore.
    auto faults = EnvironmentContent::Check();
    ShortEpisodes::Register();  // the real College again
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_NE(faults[0].find("\"Silent\" holds no bubble"), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("\"Backwards\" starts with a bubble that closes"), std::string::npos) << faults[1];
}

TEST(DressingBubbles, CollegesDressingTalksBeforeTheWardrobeOpens) {
    GameHarness h;
    h.LoadScene("Main");  // a first launch: College's stages are built
    auto* level = LevelManager::Instance();
    ASSERT_TRUE(level);
    level->MyLevelComplate(0);  // straight to the dressing
    ASSERT_EQ(level->ActiveStage, eStages::Dressing);
    auto* stage = h.FindIncludingInactive("StageDressing")->GetComponent<StageDressing>();
    auto* cameras = CameraManager::Instance();
    EXPECT_TRUE(cameras->GetCamera(CameraManager::eCameras::ClothPlacementCamera)->Enabled());
    Node* first = h.FindIncludingInactive("Dressing Bubbles College 0");
    ASSERT_TRUE(first);
    // Stops 0.1 s short of the 1.5 s delay to prove the bubble is still off; the next wait then
    // gives it one more second to appear.
    h.Advance(1.4);
    EXPECT_FALSE(first->ActiveSelf());  // 1.5 s before the bubbles
    ASSERT_TRUE(h.AdvanceUntil([&] { return first->ActiveSelf(); }, 1));
    EXPECT_FALSE(stage->IsWardrobeOpen());
    // Once the wardrobe opens, the first bubble must be gone and the selection camera on, in that
    // same frame.
    ASSERT_TRUE(h.AdvanceUntil([&] { return stage->IsWardrobeOpen(); }, 10));
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_TRUE(cameras->GetCamera(CameraManager::eCameras::ClothSelectionCamera)->Enabled());
}

}  // namespace
