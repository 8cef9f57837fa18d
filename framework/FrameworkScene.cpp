/*
 * Builds the managers' node tree and returns the pointers in one struct. Most managers sit
 * directly under the root, while ScreenRefs hangs under the menu manager's node and the audio
 * sources under the sound manager's. Components are created first and linked afterwards, because a
 * link needs both ends to exist. The struct holds raw pointers, so it keeps nothing alive.
 */
#include "framework/FrameworkScene.h"

#include "engine/audio/AudioSource.h"
#include "framework/AdsManager.h"
#include "framework/GameManager.h"
#include "framework/InputManager.h"
#include "framework/Managers.h"
#include "framework/MenuManager.h"
#include "framework/PlayerPrefManager.h"
#include "framework/PoolManager.h"
#include "framework/ScreenRefs.h"
#include "levelflow/HapticManager.h"
#include "levelflow/SoundManager.h"

namespace TulvoSDK {

// Each call creates a complete new set without looking for managers already in the scene, so call
// it once per scene.
FrameworkManagers FrameworkScene::AddManagers(engine::Node* root) {
    FrameworkManagers m;
    m.gameManager = engine::Node::Create("GameManager", root)->AddComponent<GameManager>();
    m.playerPrefManager = engine::Node::Create("PlayerPrefManager", root)->AddComponent<PlayerPrefManager>();
    m.poolManager = engine::Node::Create("PoolManager", root)->AddComponent<PoolManager>();
    engine::Node* menus = engine::Node::Create("MenuManager", root);
    m.menuManager = menus->AddComponent<MenuManager>();
    m.screenRefs = engine::Node::Create("ScreenRefs", menus)->AddComponent<ScreenRefs>();
    m.menuManager->ScreenRefs = m.screenRefs;
    m.inputManager = engine::Node::Create("InputManager", root)->AddComponent<InputManager>();
    m.hapticManager = engine::Node::Create("HapticManager", root)->AddComponent<HapticManager>();

    engine::Node* sound = engine::Node::Create("SoundManager", root);
    auto* music = engine::Node::Create("Music", sound)->AddComponent<engine::AudioSource>();
    music->SetLoop(true);
    auto* sfxGame = engine::Node::Create("SFX Game", sound)->AddComponent<engine::AudioSource>();
    auto* sfxUI = engine::Node::Create("SFX UI", sound)->AddComponent<engine::AudioSource>();
    m.soundManager = sound->AddComponent<SoundManager>();
    // The sources are wired only after the component is added. The sound manager applies the saved
    // mute flags to its sources when it wakes, so it must not wake before these three lines have
    // run.
    m.soundManager->MusicSource = music;
    m.soundManager->SFXGameAudioSource = sfxGame;
    m.soundManager->SFXUIAudioSource = sfxUI;

    m.adsManager = engine::Node::Create("AdsManager", root)->AddComponent<AdsManager>();
    m.managers = engine::Node::Create("Managers", root)->AddComponent<::Managers>();
    // Four managers are linked here; the rest are handed out through the returned struct.
    m.managers->GameManager = m.gameManager;
    m.managers->PlayerPrefManager = m.playerPrefManager;
    m.managers->InputManager = m.inputManager;
    m.managers->HapticManager = m.hapticManager;
    return m;
}

}  // namespace TulvoSDK
