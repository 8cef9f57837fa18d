#pragma once
// Direct references to the central managers, for the screens. Set by the scene builder; no code writes them.
#include "engine/core/Handle.h"
#include "framework/core/SceneSingleton.h"

namespace TulvoSDK {
class GameManagerBase;
class PlayerPrefManager;
class InputManager;
class GameConfig;
}  // namespace TulvoSDK
class HapticManager;
class LevelManager;

class Managers final : public TulvoSDK::SceneSingleton<Managers> {
public:
    engine::Handle<TulvoSDK::GameManagerBase> GameManager;
    engine::Handle<TulvoSDK::PlayerPrefManager> PlayerPrefManager;
    engine::Handle<TulvoSDK::InputManager> InputManager;
    engine::Handle<::HapticManager> HapticManager;
    TulvoSDK::GameConfig* GameConfig() const;  // the configuration asset
    engine::Handle<::LevelManager> LevelManager;
};
