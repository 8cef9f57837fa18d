#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "bridge/android/SimulatedJavaSide.h"
#include "engine/core/common/Log.h"

using Zeph::SimulatedJavaSide;
namespace fs = std::filesystem;

TEST(SimulatedJavaSide, SettingsOfTheWrongTypeOrRangeFallBackToTheBuiltInValuesWithALine) {
    struct Case {
        const char* settings;  // android_side.json
        const char* key;
        double read;
        bool faulty;  // a line names the key
    };
    const Case cases[] = {
        {R"({"adsReadyAfter": "soon"})", "adsReadyAfter", 0.5, true},
        {R"({"adsReadyAfter": 1e308})", "adsReadyAfter", 0.5, true},
        {R"({"answerDelay": -3})", "answerDelay", 0.5, true},
        {R"({"netState": 99999999999})", "netState", 1, true},
        {R"({"defaultPayType": "1x"})", "defaultPayType", 0, true},
        {R"({"adsReadyAfter": "2.5"})", "adsReadyAfter", 2.5, false},
        {R"({"netState": 0})", "netState", 0, false},
    };
    const fs::path folder = fs::temp_directory_path() / ("sim-settings-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    SimulatedJavaSide::SetAssetsFolder(folder.string());
    engine::Log::SetEcho(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        std::ofstream(folder / SimulatedJavaSide::SettingsFile) << c.settings;
        engine::Log::Clear();
        SimulatedJavaSide side;
        EXPECT_DOUBLE_EQ(side.NumberSetting(c.key), c.read);
        EXPECT_EQ(engine::Log::Contains(std::string("\"") + c.key + "\" is "), c.faulty);
        EXPECT_EQ(SimulatedJavaSide::CheckSettings(c.settings).empty(), !c.faulty);
    }
    SimulatedJavaSide::SetAssetsFolder("");
    engine::Log::SetEcho(true);
    fs::remove_all(folder);
}
