// The outdoor episodes' tables pass their load checks, and each template builds without a fault line.
#include <gtest/gtest.h>

#include "content/episodes/PhotoContent.h"
#include "content/episodes/outdoors/ParkContent.h"
#include "content/episodes/outdoors/SkiingContent.h"
#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "engine/platform/storage/Prefs.h"
#include "tests/support/GameHarness.h"

namespace {

TEST(OutdoorContent, TablesPassTheirChecksAndEveryTemplateBuildsCleanly) {
    // The tables are checked before the harness exists, so these three checks need neither a scene
    // nor a running game.
    EXPECT_EQ(SkiingContent::Check(), std::vector<std::string>{});
    EXPECT_EQ(ParkContent::Check(), std::vector<std::string>{});
    EXPECT_EQ(PhotoContent::Check(), std::vector<std::string>{});
    GameHarness h;
    engine::Prefs::SetInt("HighScoreLevel", 2);
    h.LoadScene("Main");
    for (const char* name : {"EnvironmentSummer", "EnvironmentSkiing", "EnvironmentPark", "EnvironmentVetrin",
                             "EnvironmentStreamerPhoto"}) {
        // The trace names the template only for a failure inside the loop, such as a null root,
        // which ends the test.
        SCOPED_TRACE(name);
        engine::Node* root = engine::Templates::Instantiate(name);
        ASSERT_NE(root, nullptr);
        // One frame per template lets its components run before the next one is built. The roots
        // are not destroyed here, so later templates are built beside the earlier ones.
        h.Frames(1);
    }
    for (const char* tag : {"[SkiingContent]", "[ParkContent]", "[PhotoContent]"})
        EXPECT_FALSE(h.LogContains(tag)) << "a template's load check failed: " << tag;
}

}  // namespace
