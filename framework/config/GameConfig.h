#pragma once
// The one read-only configuration asset: every duration, ease, threshold, price, template and reward of
// the game, read from assets/GameConfig.json. Reach it as TulvoSDK::GameConfig::Instance().
// Keyed tables are JSON objects keyed by the enum's name ({"College": {...}}); the saved two-list form
// {"keyData": [...], "valueData": [...]} is read as well.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "framework/config/AssetSingleton.h"
#include "framework/config/AssetVariablesEditor.h"
#include "framework/config/ConfigSections.h"
#include "framework/config/EnvironmentsVariablesEditor.h"
#include "framework/config/GameVariablesEditor.h"

namespace TulvoSDK {

class GameConfig;

class GameConfigBase : public AssetSingleton<GameConfig> {
public:
    enum class eButtonScaleAnim { ScaleInOut = 0, Punch = 1 };  // kept for the editor; not used
};

class GameConfig final : public GameConfigBase {
public:
    static constexpr std::string_view FileName = "GameConfig.json";  // under assets/

    // Sections, in file order
    GameVariablesEditor Game;
    EnvironmentsVariablesEditor Environments;
    AssetVariablesEditor Assets;
    LevelVariablesEditor Levels;
    TweenVariablesEditor Tweens;
    MenuVariablesEditor Menus;
    DollHouseVariablesEditor DollHouse;
    DailyRewardsEditor DailyRewards;
    InputVariablesEditor Input;
    HapticVariablesEditor Haptics;
    SoundVariablesEditor Sound;

    // Loading: every fault is one line in `errors` naming the field; faulty fields keep their defaults.
    static std::shared_ptr<GameConfig> FromJson(const nlohmann::json& root, std::vector<std::string>& errors);
    static std::shared_ptr<GameConfig> FromText(std::string_view text,
                                                std::vector<std::string>& errors);  // null when not JSON

    // Checks of what the records refer to: every environment has a record with a stage list, every
    // stage kind used has a template, every included wardrobe has a record, and, when `templatesKnown`,
    // every template name is registered with engine::Templates.
    static void CheckReferences(const GameConfig& config, bool templatesKnown, std::vector<std::string>& errors);

    // The full check of a file, for `game --check-config`: empty when sound.
    static std::vector<std::string> CheckFile(const std::string& path, bool templatesKnown);

    // AssetSingleton
    static const char* ClassName() { return "GameConfig"; }
    static const char* FullTypeName() { return "TulvoSDK::GameConfig"; }
    static std::vector<std::shared_ptr<GameConfig>> LoadFromResources();  // faults are logged as errors

    template <class R>
    void Fields(R& r) {
        r("Game", Game);
        r("Environments", Environments);
        r("Assets", Assets);
        r("Levels", Levels);
        r("Tweens", Tweens);
        r("Menus", Menus);
        r("DollHouse", DollHouse);
        r("DailyRewards", DailyRewards);
        r("Input", Input);
        r("Haptics", Haptics);
        r("Sound", Sound);
    }
};

}  // namespace TulvoSDK
