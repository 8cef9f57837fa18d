/*
 * Builds the managers' nodes and the HUD's node tree in code, then hands components to one another
 * by plain assignment. AddManagers returns the pointers it made so the caller can go on wiring;
 * AddHUD returns the HUD manager, and the two calls share only the root passed to them. References
 * are assigned after AddComponent has returned, so the wiring counts on the components waking
 * later, once the caller's build scope ends.
 */
#include "framework/core/FrameworkScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Joystick.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/audio/HapticManager.h"
#include "framework/audio/SoundManager.h"
#include "framework/buttons/ExtendedButton.h"
#include "framework/core/UiKit.h"
#include "framework/managers/AdsManager.h"
#include "framework/managers/GameManager.h"
#include "framework/managers/HUDManager.h"
#include "framework/managers/InputManager.h"
#include "framework/managers/Managers.h"
#include "framework/managers/MenuManager.h"
#include "framework/managers/PoolManager.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "framework/screens/ScreenRefs.h"

namespace TulvoSDK {

FrameworkManagers FrameworkScene::AddManagers(engine::Node* root) {
    FrameworkManagers m;
    m.gameManager = engine::Node::Create("GameManager", root)->AddComponent<GameManager>();
    m.playerPrefManager = engine::Node::Create("PlayerPrefManager", root)->AddComponent<PlayerPrefManager>();
    m.poolManager = engine::Node::Create("PoolManager", root)->AddComponent<PoolManager>();
    // The menu node is kept in a variable because ScreenRefs becomes its child, not the root's.
    engine::Node* menus = engine::Node::Create("MenuManager", root);
    m.menuManager = menus->AddComponent<MenuManager>();
    m.screenRefs = engine::Node::Create("ScreenRefs", menus)->AddComponent<ScreenRefs>();
    m.menuManager->ScreenRefs = m.screenRefs;
    m.inputManager = engine::Node::Create("InputManager", root)->AddComponent<InputManager>();
    m.hapticManager = engine::Node::Create("HapticManager", root)->AddComponent<HapticManager>();

    // Music, game effects and interface sounds each get a source on a node of their own, so
    // looping the music leaves the other two playing once.
    engine::Node* sound = engine::Node::Create("SoundManager", root);
    auto* music = engine::Node::Create("Music", sound)->AddComponent<engine::AudioSource>();
    music->SetLoop(true);
    auto* sfxGame = engine::Node::Create("SFX Game", sound)->AddComponent<engine::AudioSource>();
    auto* sfxUI = engine::Node::Create("SFX UI", sound)->AddComponent<engine::AudioSource>();
    m.soundManager = sound->AddComponent<SoundManager>();
    m.soundManager->MusicSource = music;
    m.soundManager->SFXGameAudioSource = sfxGame;
    m.soundManager->SFXUIAudioSource = sfxUI;

    m.adsManager = engine::Node::Create("AdsManager", root)->AddComponent<AdsManager>();
    // Managers is given only the four references assigned below; the others reach the caller
    // through the returned struct.
    m.managers = engine::Node::Create("Managers", root)->AddComponent<::Managers>();
    m.managers->GameManager = m.gameManager;
    m.managers->PlayerPrefManager = m.playerPrefManager;
    m.managers->InputManager = m.inputManager;
    m.managers->HapticManager = m.hapticManager;
    return m;
}

HUDManager* FrameworkScene::AddHUD(engine::Node* root) {
    engine::Node* canvasNode = engine::Node::Create("HUD", root);
    auto* canvas = canvasNode->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(HUDSortingOrder);
    auto* hud = canvasNode->AddComponent<HUDManager>();
    hud->maincanvas = canvas;

    // First child, so everything else on the HUD lies above it.
    engine::Node* input = engine::Node::Create("InputButton", canvasNode);
    engine::RectTransform::Of(input)->Stretch();
    auto* surface = input->AddComponent<engine::Image>();
    // Alpha 0 hides the image, which stays in place as the surface that receives the button's
    // presses.
    surface->SetColor({0, 0, 0, 0});
    surface->SetBlocksWorld(false);  // a press here reaches the scene's colliders as well
    auto* button = input->AddComponent<ExtendedButton>();
    button->HasHaptic = false;
    button->IsScaling = false;
    // HUDManager::OnEnable reads this handle to hook the presses and doesn't look again, so it
    // must be set before the HUD is enabled.
    hud->_inputButton = button;

    engine::Node* label = engine::Node::Create("LevelText", canvasNode);
    UiKit::Rect(label, {0.5f, 1}, {0, -80}, {500, 90});
    // HUDManager::UpdateCurrentLevelText replaces this text as soon as the HUD is enabled.
    auto* text = label->AddComponent<engine::Text>("");
    text->SetFontSize(48);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    hud->_levelText = text;

    engine::Node* stick = engine::Node::Create("Joystick", canvasNode);
    UiKit::Rect(stick, {0.5f, 0}, {0, 360}, {360, 360});
    stick->AddComponent<engine::Image>()->SetSprite("JoystickBackground");
    auto* joystick = stick->AddComponent<engine::Joystick>();
    engine::Node* knob = engine::Node::Create("Knob", stick);
    UiKit::Rect(knob, {0.5f, 0.5f}, {0, 0}, {160, 160});
    auto* knobImage = knob->AddComponent<engine::Image>();
    knobImage->SetSprite("JoystickKnob");
    // The knob lies on top of the background, so it must let presses through to the stick node
    // that carries the Joystick.
    knobImage->SetRaycastTarget(false);
    joystick->SetKnob(engine::RectTransform::Of(knob));
    // Hidden until HUDManager::ActivateJoystick shows it together with the hint.
    stick->SetActive(false);
    hud->_joystick = joystick;

    engine::Node* hint = engine::Node::Create("JoystickHint", canvasNode);
    // With centred pivots the joystick reaches up to 360 + 180 = 540 and the hint starts at 620 -
    // 80 = 540, so the two meet without overlapping. Moving or resizing one means adjusting the
    // other.
    UiKit::Rect(hint, {0.5f, 0}, {0, 620}, {300, 160});
    auto* hintImage = hint->AddComponent<engine::Image>();
    hintImage->SetSprite("JoystickHint");
    // A press on the hint goes on to whatever lies beneath it, such as the input button.
    hintImage->SetRaycastTarget(false);
    hint->SetActive(false);
    hud->_joystickHint = hint;

    // A bare rectangle with no graphic: it draws nothing and only marks a position.
    engine::Node* testPos = engine::Node::Create("TestPos", canvasNode);
    hud->TestPos = UiKit::Rect(testPos, {0.5f, 0.5f}, {0, -500}, {10, 10});
    return hud;
}

}  // namespace TulvoSDK
