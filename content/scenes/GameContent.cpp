/*
 * Registers the game's scenes and templates, starts the first scene and checks the configuration
 * files. Register comes first, since Boot only loads scenes that are already known; CheckConfig
 * calls it itself. The settings given to Register are kept in one shared variable that
 * CurrentSettings exposes.
 */
#include "content/scenes/GameContent.h"

#include <utility>
#include <vector>

#include "bridge/android/SimulatedJavaSide.h"
#include "bridge/core/CoreManager.h"
#include "bridge/core/GameConfigXml.h"
#include "content/episodes/EnvironmentContent.h"
#include "content/scenes/DemoScene.h"
#include "content/scenes/DiaryContent.h"
#include "content/scenes/DollhouseContent.h"
#include "content/scenes/HongbaoContent.h"
#include "content/scenes/LodingScene.h"
#include "content/scenes/MainScene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/common/Log.h"
#include "engine/platform/storage/Paths.h"
#include "engine/platform/storage/Resources.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/MenuManagerBase.h"
#include "levelflow/level/LevelManager.h"
#include "shell/config/GameConfigs.h"
#include "shell/game/GameCtrl.h"
#include "shell/testtools/ToolsPopUp.h"

using engine::Log;
using engine::SceneManager;

namespace GameContent {

namespace {
Settings settings;
bool registered = false;
}  // namespace

// Later calls replace the stored settings but skip the registrations, so the scenes, templates and
// hooks are set up once.
void Register(const Settings& s) {
    settings = s;
    if (registered) return;
    registered = true;
    RegisterLodingScene();
    RegisterMainScene();
    HongbaoContent::Register();
    // The shell does not link the game; it reaches the screens and the level through these hooks.
    Kesh::GameCtrl::openMenuScreen = [](const std::string& name) {
        // The manager is looked up when the hook runs, so the hook can be installed before a
        // manager exists; without one the request is dropped.
        if (auto* menus = TulvoSDK::MenuManagerBase::Instance()) menus->OpenMenuScreen(name);
    };
    Assets::Scripts::MyScripts::ToolsPopUp::levelComplete = [](int stageIndex) {
        if (auto* level = LevelManager::Instance()) level->MyLevelComplate(stageIndex);
    };
    // Must stay after RegisterMainScene: the demo scene takes the name "Main" only if nothing else
    // has registered it.
    if (!SceneManager::Has("Main")) SceneManager::Register("Main", DemoScene::Build);
}

void Boot() {
    Zeph::CoreManager::Instance();  // its per-frame countdown drives the bridge's task list from the start
    // Starts at the loading scene if there is one, otherwise directly at "Main".
    SceneManager::LoadScene(SceneManager::Has("LodingScene") ? "LodingScene" : "Main");
}

// Runs all the checks and logs each fault, so one run shows everything; a single fault is enough
// to return false. Passing the stored settings back to Register leaves them unchanged.
bool CheckConfig() {
    Register(settings);  // the templates the configuration names must be known
    bool ok = true;
    for (const auto& error : TulvoSDK::GameConfig::CheckFile(engine::Paths::AssetsPath() + "/GameConfig.json", true)) {
        Log::Error("check-config: GameConfig.json: " + error);
        ok = false;
    }
    for (const auto& error : DiaryContent::Check()) {
        Log::Error("check-config: " + error);
        ok = false;
    }
    for (const auto& fault : EnvironmentContent::Check()) {
        Log::Error("check-config: environments: " + fault);
        ok = false;
    }
    for (const auto& fault : DollhouseContent::Check()) {
        Log::Error("check-config: dollhouse: " + fault);
        ok = false;
    }
    // The other three files, each checked by the code that reads it.
    using Checker = std::vector<std::string> (*)(const std::string&);
    // The checkers share one signature, text in and faults out, so another file needs only another
    // row.
    const std::pair<const char*, Checker> files[] = {
        {"mygameconfig.json", &Kesh::GameConfigs::Check},
        {Zeph::SimulatedJavaSide::SettingsFile, &Zeph::SimulatedJavaSide::CheckSettings},
        {"GameConfig.xml", &Zeph::GameConfigXml::Check},
    };
    for (const auto& [name, check] : files) {
        auto text = engine::Resources::TryLoadText(name);
        if (!text) {
            Log::Error(std::string("check-config: ") + name + " is missing");
            ok = false;
            // A missing file counts as a fault, and the remaining files are still checked.
            continue;
        }
        for (const auto& error : check(*text)) {
            Log::Error(std::string("check-config: ") + name + ": " + error);
            ok = false;
        }
    }
    Log::Info(ok ? "check-config: the configuration is sound" : "check-config: the configuration has faults");
    return ok;
}

// Returns a reference to the stored settings, so a later Register call changes what the holder
// sees.
const Settings& CurrentSettings() { return settings; }

}  // namespace GameContent
