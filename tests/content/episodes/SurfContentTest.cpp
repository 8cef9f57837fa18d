// The rental's and surfing's load checks: the shipped settings pass, and fewer board pictures than
// boards are named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/episodes/outdoors/SurfContent.h"
#include "framework/config/GameConfig.h"
#include "tests/support/GameHarness.h"

namespace {

TEST(SurfContent, TheShippedSettingsPassAndTooFewBoardPicturesAreNamed) {
    GameHarness harness;
    TulvoSDK::GameConfig::ClearForTests();
    EXPECT_EQ(SurfContent::Check(), std::vector<std::string>{});
    TulvoSDK::GameConfig::Instance()->Environments.RentSurfboard.Surfboards.resize(2);
    auto faults = SurfContent::Check();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("Surfboards holds 2 sprites for 3 boards"), std::string::npos) << faults[0];
    TulvoSDK::GameConfig::ClearForTests();
}

}  // namespace
