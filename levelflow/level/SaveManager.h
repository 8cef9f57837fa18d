#pragma once
// A scene singleton of the main scene that holds nothing of its own: the saved values live in the
// player-prefs manager's typed keys.
#include "framework/core/SceneSingleton.h"

class SaveManager final : public TulvoSDK::SceneSingleton<SaveManager> {};
