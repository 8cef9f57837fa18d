#pragma once
// Adds the framework's managers to a scene under `root`, one child node each, wired to one another, so
// a scene builder (the "Main" scene) or a test gets them with one call. Call it inside the builder's
// build scope: the managers then wake together, in their execution order, once the scene exists.
// Screens, the HUD's widgets and pool definitions are the builder's to add (see the members below).
#include "engine/core/Node.h"

class AdsManager;
class HapticManager;
class Managers;
class SoundManager;

namespace TulvoSDK {

class GameManager;
class InputManager;
class MenuManager;
class PlayerPrefManager;
class PoolManager;
class ScreenRefs;

struct FrameworkManagers {
    GameManager* gameManager = nullptr;
    PlayerPrefManager* playerPrefManager = nullptr;
    PoolManager* poolManager = nullptr;
    MenuManager* menuManager = nullptr;
    ScreenRefs* screenRefs = nullptr;  // register screens here: AddScreen("Screen_Start", screen)
    InputManager* inputManager = nullptr;
    ::HapticManager* hapticManager = nullptr;
    ::SoundManager* soundManager = nullptr;  // with its music, game-effects and interface sources
    ::AdsManager* adsManager = nullptr;
    ::Managers* managers = nullptr;
};

class FrameworkScene final {
public:
    static FrameworkManagers AddManagers(engine::Node* root);
};

}  // namespace TulvoSDK
