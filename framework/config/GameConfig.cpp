/*
 * Turns JSON text into a GameConfig and checks what its records refer to. CheckFile, for a file on
 * disk, and LoadFromResources, for the game's own resource, both pass their text to FromText,
 * which parses it and hands the root to FromJson, where a ConfigReader fills the sections. Faults
 * collect in one vector of strings that is passed down by reference and only appended to, so a run
 * goes on past the first fault. CheckFile then calls CheckReferences; LoadFromResources does not,
 * and logs just the reading faults.
 */
#include "framework/config/GameConfig.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "engine/platform/storage/Resources.h"
#include "framework/config/ConfigReader.h"

namespace TulvoSDK {

std::shared_ptr<GameConfig> GameConfig::FromJson(const nlohmann::json& root, std::vector<std::string>& errors) {
    auto config = std::make_shared<GameConfig>();
    // A root such as [] or 5 still yields a config, holding its defaults; null is kept for text
    // that does not parse.
    if (!root.is_object()) {
        errors.push_back("GameConfig: expected an object at the top");
        return config;
    }
    ConfigReader reader(root, "", errors);
    config->Fields(reader);
    return config;
}

std::shared_ptr<GameConfig> GameConfig::FromText(std::string_view text, std::vector<std::string>& errors) {
    // With no callback and exceptions turned off, the parser returns a discarded value on bad
    // syntax instead of throwing, and the test below relies on that.
    auto root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        errors.push_back("GameConfig: the file is not valid JSON");
        return nullptr;
    }
    return FromJson(root, errors);
}

namespace {

// An empty name is a fault in either mode. The registry is asked only when templatesKnown is set,
// so a run without registered templates does not report every name as unknown.
void CheckTemplate(const std::string& name, const std::string& field, bool templatesKnown,
                   std::vector<std::string>& errors) {
    if (name.empty())
        errors.push_back(field + ": no template named");
    else if (templatesKnown && !engine::Templates::Has(name))
        errors.push_back(field + ": template \"" + name + "\" is not registered");
}

}  // namespace

void GameConfig::CheckReferences(const GameConfig& config, bool templatesKnown, std::vector<std::string>& errors) {
    const auto& assets = config.Assets;
    // Stage kinds are gathered over all environments first, so a kind that ten environments use is
    // checked once below and gives one line, not ten.
    std::set<eStages> kindsUsed;
    // Walks the enum's numbers and not the map, since an absent record could not be found by
    // iterating the map. The cast needs environments numbered from 0 without gaps.
    for (int i = 0; i < EnumCount<eEnvironments>(); ++i) {
        auto env = static_cast<eEnvironments>(i);
        std::string at = "Assets.Environments." + EnumName(env);
        auto it = assets.Environments.find(env);
        if (it == assets.Environments.end()) {
            errors.push_back(at + ": missing");
            continue;
        }
        const auto& data = it->second;
        if (data.EnvironmentStages.empty()) errors.push_back(at + ".EnvironmentStages: empty");
        for (auto kind : data.EnvironmentStages) kindsUsed.insert(kind);
        auto environmentStages =
            std::count(data.EnvironmentStages.begin(), data.EnvironmentStages.end(), eStages::Environment);
        // An empty list already has its own line above and is left out here. Dressing,
        // Environment, Environment gives a count of 2 and is reported.
        if (!data.EnvironmentStages.empty() && environmentStages != 1)
            errors.push_back(at + ".EnvironmentStages: needs exactly one \"Environment\" entry, not " +
                             std::to_string(environmentStages));
        bool hasEnvironmentStage = environmentStages > 0;
        // The template name is required only when the list has an Environment entry; with a count
        // of 2 it is still checked.
        if (hasEnvironmentStage) CheckTemplate(data.Environment, at + ".Environment", templatesKnown, errors);
        for (auto wardrobe : data.IncludedWardrobes)
            if (!assets.Wardrobes.contains(wardrobe))
                errors.push_back(at + ".IncludedWardrobes: " + EnumName(wardrobe) +
                                 " has no record in Assets.Wardrobes");
    }
    for (auto kind : kindsUsed) {
        auto it = assets.Stages.find(kind);
        std::string at = "Assets.Stages." + EnumName(kind);
        if (it == assets.Stages.end())
            errors.push_back(at + ": missing");
        else
            CheckTemplate(it->second, at, templatesKnown, errors);
    }
    // Covers each wardrobe record present, whether or not an environment includes it.
    for (const auto& [wardrobe, data] : assets.Wardrobes) {
        std::string at = "Assets.Wardrobes." + EnumName(wardrobe);
        CheckTemplate(data.TargetPositions, at + ".TargetPositions", templatesKnown, errors);
        CheckTemplate(data.RightWardrobe, at + ".RightWardrobe", templatesKnown, errors);
        CheckTemplate(data.LeftWardrobe, at + ".LeftWardrobe", templatesKnown, errors);
    }
    // A removal entry for Skateboard would hide a worn skateboard from the Skiing readiness test.
    if (assets.ClothTypeToRemoveDict.contains(eClothTypes::Skateboard))
        errors.push_back("Assets.ClothTypeToRemoveDict.Skateboard: must have no entry, or Skiing can never be passed");
    CheckTemplate(assets.EnvironmentSave, "Assets.EnvironmentSave", templatesKnown, errors);
    CheckTemplate(config.Game.DressingStage.DressingDoll, "Game.DressingStage.DressingDoll", templatesKnown, errors);
    CheckTemplate(config.Game.BoyDressingStage, "Game.BoyDressingStage", templatesKnown, errors);
    CheckTemplate(config.Environments.ShoppingItemsHandler, "Environments.ShoppingItemsHandler", templatesKnown,
                  errors);
    CheckTemplate(config.Environments.RentSurfboard.BeachClothesHandler,
                  "Environments.RentSurfboard.BeachClothesHandler", templatesKnown, errors);
    if (assets.Dolls.size() < 3) errors.push_back("Assets.Dolls: the doll selection needs 3 dolls");
    if (assets.Boys.empty()) errors.push_back("Assets.Boys: empty");
    for (int i = 0; i < EnumCount<eRooms>(); ++i) {
        auto room = static_cast<eRooms>(i);
        if (!config.DollHouse.RoomsDict.contains(room))
            errors.push_back("DollHouse.RoomsDict." + EnumName(room) + ": missing");
    }
    if (config.DailyRewards.Rewards.empty()) errors.push_back("DailyRewards.Rewards: empty");
    for (const auto& [sfx, sound] : config.Sound.SoundsDict)
        if (sound.Clip.empty()) errors.push_back("Sound.SoundsDict." + EnumName(sfx) + ".Clip: empty");
}

std::vector<std::string> GameConfig::CheckFile(const std::string& path, bool templatesKnown) {
    std::vector<std::string> errors;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back("GameConfig: cannot read \"" + path + "\"");
        return errors;
    }
    std::stringstream text;
    // An empty file leaves the text empty, which FromText then reports as not valid JSON.
    text << in.rdbuf();
    auto config = FromText(text.str(), errors);
    // A config with reading faults is checked too, so a field left at its default can add a second
    // line here.
    if (config) CheckReferences(*config, templatesKnown, errors);
    return errors;
}

std::vector<std::shared_ptr<GameConfig>> GameConfig::LoadFromResources() {
    auto text = engine::Resources::TryLoadText(FileName);
    if (!text) return {};
    std::vector<std::string> errors;
    auto config = FromText(*text, errors);
    // Faults in single fields do not stop the load: they are logged and the config is still
    // returned.
    for (const auto& e : errors) engine::Log::Error("[GameConfig] " + e);
    if (!config) return {};  // not JSON: counts as missing
    return {config};
}

}  // namespace TulvoSDK
