// Which drag plane is on for each stage kind, and the nail salon's plane by environment.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/DragLayersController.h"
#include "tests/support/GameHarness.h"

namespace {

TEST(DragLayers, EachStageKindGetsItsPlane) {
    GameHarness harness;
    harness.LoadScene("Main");
    auto* layers = engine::SceneManager::FindObjectOfType<DragLayersController>();
    ASSERT_NE(layers, nullptr);
    ASSERT_NE(layers->_regularDragLayer.Get(), nullptr);
    // The scene's own regular plane is kept; the other two slots get plain nodes of the test's,
    // whose active state it can read.
    layers->_makeupDragLayer = engine::Node::Create("Makeup Plane");
    layers->_nailSalonDragLayer = engine::Node::Create("Nail Plane");
    struct Case {
        eEnvironments environment;
        eStages stage;
        bool regular, makeup, nails;
    };
    // The rows share one scene, so each also checks what the row before left on: the regular plane
    // goes on, off, on, off. The nail plane follows the environment and the makeup plane the
    // stage, so the last row has both on.
    for (const Case& c : {Case{eEnvironments::College, eStages::Dressing, true, false, false},
                          Case{eEnvironments::PromNight, eStages::Makeup, false, true, false},
                          Case{eEnvironments::NailSalon, eStages::Environment, true, false, true},
                          Case{eEnvironments::NailSalon, eStages::Makeup, false, true, true}}) {
        // Set before the event is raised, so that the handlers see this row's environment.
        LevelManager::Instance()->ActiveEnvironmentType = c.environment;
        LevelManager::OnStageActivated.Raise(c.stage);
        EXPECT_EQ(layers->_regularDragLayer->ActiveSelf(), c.regular) << EnumName(c.stage);
        EXPECT_EQ(layers->_makeupDragLayer->ActiveSelf(), c.makeup) << EnumName(c.stage);
        EXPECT_EQ(layers->_nailSalonDragLayer->ActiveSelf(), c.nails) << EnumName(c.environment);
    }
}

}  // namespace
