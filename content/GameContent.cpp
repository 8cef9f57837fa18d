/*
 * Holds the game's settings, registers its scenes and starts the first one. Registration has to
 * come before booting, which looks the scenes up by name.
 */
#include "content/GameContent.h"

#include "bridge/core/CoreManager.h"
#include "content/DemoScene.h"
#include "content/LodingScene.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Resources.h"

using engine::Log;
using engine::SceneManager;

namespace GameContent {

namespace {
Settings settings;
bool registered = false;
}  // namespace

void Register(const Settings& s) {
    // Stored before the early return, so a later call still replaces the settings although the
    // scenes are registered once.
    settings = s;
    if (registered) return;
    registered = true;
    RegisterLodingScene();
    // A scene already registered under this name is kept.
    if (!SceneManager::Has("Main")) SceneManager::Register("Main", DemoScene::Build);
}

void Boot() {
    Zeph::CoreManager::Instance();  // its per-frame countdown drives the bridge's task list from the start
    SceneManager::LoadScene(SceneManager::Has("LodingScene") ? "LodingScene" : "Main");
}

bool CheckConfig() {
    bool ok = true;
    // The loop goes on after a failure, so one run reports both files.
    for (const char* file : {"GameConfig.json", "mygameconfig.json"}) {
        auto json = engine::Resources::LoadJson(file);
        if (!json) {
            Log::Error(std::string("check-config: ") + file + " is missing or not valid JSON");
            ok = false;
        } else {
            Log::Info(std::string("check-config: ") + file + " ok");
        }
    }
    return ok;
}

// Refers to the stored object itself, so a later registration changes what the caller sees.
const Settings& CurrentSettings() { return settings; }

}  // namespace GameContent
