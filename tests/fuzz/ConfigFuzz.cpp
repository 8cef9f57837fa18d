// The four configuration files: the first byte picks the file, the rest is its text, read by the
// code that reads it at start and checked as --check-config does.
#include <cstddef>
#include <cstdint>
#include <string>

#include "bridge/android/SimulatedJavaSide.h"
#include "bridge/core/GameConfigXml.h"
#include "framework/config/GameConfig.h"
#include "shell/config/GameConfigs.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
        case 0: {
            std::vector<std::string> errors;
            if (auto config = TulvoSDK::GameConfig::FromText(text, errors))
                TulvoSDK::GameConfig::CheckReferences(*config, false, errors);
            break;
        }
        case 1: {
            Kesh::GameConfigs::FromText(text);
            Kesh::GameConfigs::Check(text);
            break;
        }
        case 2: {
            const auto& folder = fuzz::Folder("config");
            fuzz::WriteFile(folder / Zeph::SimulatedJavaSide::SettingsFile, data + 1, size - 1);
            Zeph::SimulatedJavaSide::SetAssetsFolder(folder.string());
            Zeph::SimulatedJavaSide::CheckSettings(text);
            Zeph::SimulatedJavaSide side;
            side.NumberSetting("adsReadyAfter");
            side.NumberSetting("netState");
            break;
        }
        default:
            Zeph::GameConfigXml::Check(text);
            break;
    }
    return 0;
}
