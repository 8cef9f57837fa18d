/*
 * Assembles the main scene under a single root node and registers the templates the game builds by
 * name. RegisterMainScene fills the registries first and hands over BuildMainScene, which runs
 * when the scene is loaded. Building starts with the framework's managers, goes on to cameras and
 * level flow, then adds the content modules, some of which put screens on the canvas the level
 * flow returns. The order of calls matters in both functions.
 */
#include "content/scenes/MainScene.h"

#include "content/dressing/BoyDressingContent.h"
#include "content/dressing/DogContent.h"
#include "content/dressing/DressingContent.h"
#include "content/dressing/GirlFriendDressingContent.h"
#include "content/episodes/EnvironmentContent.h"
#include "content/salon/MakeupContent.h"
#include "content/salon/NailSalonContent.h"
#include "content/scenes/DiaryContent.h"
#include "content/scenes/DollhouseContent.h"
#include "content/scenes/GameContent.h"
#include "content/scenes/HongbaoContent.h"
#include "content/scenes/PlaceholderNextButton.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/cameras/CameraBrain.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "environments/EnvironmentPlaceholders.h"
#include "framework/core/FrameworkScene.h"
#include "levelflow/camera/CameraManager.h"
#include "levelflow/helpers/AudioShutter.h"
#include "levelflow/helpers/VrokStarter.h"
#include "levelflow/level/LevelFlowScene.h"
#include "levelflow/level/LevelManager.h"
#include "levelflow/level/SaveManager.h"
#include "stages/PlaceholderTemplates.h"
#include "stages/dressing/RefManager.h"

using engine::Node;

namespace {

constexpr float DefaultBlendSeconds = 1.0f;
constexpr glm::vec3 CameraOffset{0, 0, -10};  // virtual cameras sit this far in front of what they frame

// Makes one real camera with a brain that blends, and one virtual camera for each slot of the
// enum. CameraManager gets references to all of them, so a new enum value gets its camera here
// without further code.
void AddCameras(Node* root) {
    Node* managerNode = Node::Create("CameraManager", root);
    auto* manager = managerNode->AddComponent<CameraManager>();

    Node* mainNode = Node::Create("Main Camera", managerNode);
    mainNode->SetTag("MainCamera");
    mainNode->SetPosition(CameraOffset);
    auto* mainCamera = mainNode->AddComponent<engine::Camera>();
    mainCamera->SetOrthographicSize(9.6f);
    auto* brain = mainNode->AddComponent<engine::CameraBrain>();
    brain->SetDefaultBlend(engine::CameraBlendStyle::EaseInOut, DefaultBlendSeconds);
    // Blends run on unscaled time, so a camera move still finishes while the game is slowed or
    // paused through the time scale.
    brain->SetIgnoreTimeScale(true);
    manager->_mainCamera = mainCamera;
    manager->_blendBrain = brain;

    Node* uiNode = Node::Create("Camera UI", managerNode);
    auto* uiCamera = uiNode->AddComponent<engine::Camera>();
    uiCamera->SetEnabled(false);  // the canvas draws in screen space; kept for screen-position helpers
    manager->_uICamera = uiCamera;

    for (int i = 0; i < EnumCount<CameraManager::eCameras>(); ++i) {
        auto slot = static_cast<CameraManager::eCameras>(i);
        // NONE stands for no camera, so _cameras has no entry for it and a lookup must allow for
        // that.
        if (slot == CameraManager::eCameras::NONE) continue;
        Node* node = Node::Create(EnumName(slot), managerNode);
        node->SetPosition(CameraOffset);
        auto* vc = node->AddComponent<engine::VirtualCamera>();
        vc->SetFollowOffset(CameraOffset);
        // PlayerCamera is the one virtual camera enabled at the start, which makes it the first
        // view.
        vc->SetEnabled(slot == CameraManager::eCameras::PlayerCamera);
        manager->_cameras[slot] = vc;
    }
    manager->_cameraTargetHelper = Node::Create("Camera Target Helper", managerNode);
    Node* blocker = Node::Create("Blocker Plane", managerNode);
    // Starts inactive, so it blocks nothing until it is switched on.
    blocker->SetActive(false);
    manager->_blockerPlane = blocker;
}

void AddLevelFlow(Node* root) {
    Node* levelNode = Node::Create("LevelManager", root);
    auto* level = levelNode->AddComponent<LevelManager>();
    // The setting is read while the scene is built. Changing it later through
    // GameContent::Register does not reach a level manager that already exists.
    level->DebugKeys = GameContent::CurrentSettings().debug;
    level->_dressingDog = "DressingDog";
    level->DollDressingPos = Node::Create("Doll Dressing Pos", root);
    level->DogDressingPos = Node::Create("Dog Dressing Pos", root);
    level->DogDressingPosOnDoll = Node::Create("Dog Dressing Pos On Doll", root);
    Node* beforeCarry = Node::Create("Environment Pos Before Carry", root);
    // Places the waiting spot 20 units below the origin.
    beforeCarry->SetPosition({0, -20, 0});
    level->_environmentPosBeforeCarry = beforeCarry;
    Node* hongBao = Node::Create("HongBao", root);
    level->hongBaoGo = hongBao;
    HongbaoContent::AddProgress(hongBao);

    Node::Create("RefManager", root)->AddComponent<RefManager>();
    Node::Create("SaveManager", root)->AddComponent<SaveManager>();
    Node::Create("VrokStarter", root)->AddComponent<VrokStarter>();
    PlaceholderNextButton::Build(root);
}

// The diary and dollhouse screens need the canvas from AddLevelFlow, so their AddScreens calls
// must come after it, while their scene objects are added before it.
void BuildMainScene() {
    Node* root = Node::Create("Managers Root");
    TulvoSDK::FrameworkScene::AddManagers(root);
    TulvoSDK::FrameworkScene::AddHUD(root);
    AddCameras(root);
    AddLevelFlow(root);
    if (GameContent::CurrentSettings().debug) LevelFlowScene::AddEnvironmentPicker(root);
    DiaryContent::AddToMainScene(root);
    DollhouseContent::AddToMainScene(root);
    LevelFlowObjects levelFlow = LevelFlowScene::AddLevelFlow(root, GameContent::CurrentSettings().debug);
    DiaryContent::AddScreens(levelFlow.canvas);
    DollhouseContent::AddScreens(levelFlow.canvas);
    DressingContent::AddToMainScene(root);
    MakeupContent::AddToMainScene(root);
    DogContent::AddToMainScene(root);
    EnvironmentContent::AddToMainScene(root);
    // Stays last because it is given the whole root: sources added after this call would not be
    // covered.
    AudioShutter::ShutExtraSources(root);
}

}  // namespace

void RegisterMainScene() {
    EnvironmentPlaceholders::Register();
    EnvironmentContent::Register();  // after the stand-ins, so the real templates replace them
    DiaryContent::Register();
    DressingContent::Register();
    NailSalonContent::Register();
    BoyDressingContent::Register();
    GirlFriendDressingContent::Register();
    MakeupContent::Register();
    DogContent::Register();
    PlaceholderTemplates::Register();
    DiaryContent::AddClaimsToEnvironments();  // once every environment template is registered
    // Only the builder is stored here. No node of the scene is made until "Main" is loaded.
    engine::SceneManager::Register("Main", BuildMainScene);
}
