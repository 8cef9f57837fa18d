#pragma once
// Adds the framework's managers to a scene under `root`, one child node each, wired to one another, so
// a scene builder (the "Main" scene) or a test gets them with one call. Call it inside the builder's
// build scope: the managers then wake together, in their execution order, once the scene exists.
// AddHUD adds the HUD on its own canvas; screens and pool definitions are the builder's to add (see the
// members below).
#include "engine/core/Node.h"

class AdsManager;
class HapticManager;
class Managers;
class SoundManager;

namespace TulvoSDK {

class GameManager;
class HUDManager;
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
    static constexpr int HUDSortingOrder = -1000;  // below every other canvas: only free presses reach it

    static FrameworkManagers AddManagers(engine::Node* root);
    // The level label, the surfing joystick (hidden) with its hint, TestPos, and the invisible full-screen
    // input button, which takes only the presses no other interface element takes and leaves the world's
    // colliders their share of them.
    static HUDManager* AddHUD(engine::Node* root);
};

}  // namespace TulvoSDK
