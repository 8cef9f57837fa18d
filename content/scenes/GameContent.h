#pragma once
// Everything the game builds by name: its scenes and templates. The app and the test harness call
// Register once, then Boot to start where a player starts.
namespace GameContent {

struct Settings {
    bool debug = false;  // the debug keys
};

void Register(const Settings& settings = {});  // idempotent; a second call only updates the settings
void Boot();                                   // loads "LodingScene" when it is registered, else "Main"
bool CheckConfig();                            // loads and checks the packaged configuration files; logs each fault
const Settings& CurrentSettings();

}  // namespace GameContent
