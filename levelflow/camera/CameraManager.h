#pragma once
// Owns the cameras of the main scene: the main camera with its blending brain, the UI camera and one
// virtual camera per framing the game uses. Other parts ask it to switch to a camera (blended with the
// brain's default blend unless instant) and to set what a camera follows; it also follows a few level,
// dressing and dollhouse events by itself and shows a blocker plane while a modal screen locks the scene.
#include <array>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/cameras/CameraBrain.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "framework/config/EnumNames.h"
#include "framework/config/SerializedDictionary.h"
#include "framework/core/SceneSingleton.h"
#include "framework/motion/TweenIDs.h"

class CameraManager final : public TulvoSDK::SceneSingleton<CameraManager> {
public:
    enum class eCameras {
        PlayerCamera = 0,
        ClothSelectionCamera = 1,
        ClothPlacementCamera = 2,
        CuttingStageCamera = 3,
        EnvironmentMoveCamera = 4,
        EnvironmentCamera = 5,
        LevelCompleteCamera = 6,
        MemoryCamera = 7,
        MakeupCamera = 8,
        MakeupDragCamera = 9,
        NONE = 10,
        DogClothPlacementCamera = 11,
        DollHouseCamera = 12,
        DollHouseRoomCamera = 13,
    };
    using CameraDict = SerializedDictionary<eCameras, engine::Handle<engine::VirtualCamera>>;

    static constexpr float LevelBuildBlendShare = 0.9f;  // the level is built at this share of the memory blend
    static constexpr float MoveCameraHeight = 4;         // world units above the moving target

    // Scene wiring (set by the scene builder)
    engine::Handle<engine::Camera> _mainCamera;
    engine::Handle<engine::Camera> _uICamera;
    engine::Handle<engine::CameraBrain> _blendBrain;
    std::array<engine::Handle<engine::Node>, 2> _targetGroup;  // 0: the doll, 1: the piece being pulled
    engine::Handle<engine::Node> _cameraTargetHelper;          // follows _cameraTarget each physics step
    engine::Handle<engine::Node> _blockerPlane;                // active while a modal screen locks the scene
    CameraDict _cameras;

    // Queries
    engine::Camera* MainCamera() const { return _mainCamera.Get(); }
    engine::Camera* UICamera() const { return _uICamera.Get(); }
    engine::VirtualCamera* GetCamera(eCameras camera) const;  // null when the slot is empty
    engine::Node* CameraTarget() const { return _cameraTarget.Get(); }
    float DefaultBlendTime() const;  // seconds; 0 without a brain

    // Switching
    void SwitchCamera(eCameras i_eCameraToEnable, bool i_IsInstant);  // the only enabled one afterwards
    void SetMemoryCamera(engine::Node* target);  // blends to the memory; builds the level 0.9 blend later

    // Follow targets
    void SetEnvironmentTarget(engine::Node* target);                  // environment and level-complete cameras
    void SetEnvironmentMoveTarget(engine::Node* target, bool isDog);  // the move camera rides on target
    void ReleaseEnvironmentCamera();  // the move camera back under this node, where it is
    void SetDogMove();
    void ResetClothCamera();  // cloth-selection camera to x = 0
    void SetCuttingCameraTarget(engine::Node* target);
    void SetDollTarget(engine::Node* target);
    void SetClothPiece(engine::Node* target);  // the placement camera takes over on top
    void SetDogClothPiece(engine::Node* target);
    void SetEnvironmentSaveTarget(engine::Node* target);  // level-complete camera
    void ResetEnvironmentTarget();                        // level-complete camera follows nothing

    int ExecutionOrder() const override { return eExecutionOrderBase::CameraManager; }

protected:
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void disableAll();
    void Enable(eCameras camera);
    void RefreshTargetGroup();

    engine::Handle<engine::Node> _cameraTarget;
    std::vector<engine::Subscription> listeners;
};

template <>
struct EnumNames<CameraManager::eCameras> {
    static constexpr auto Names =
        NameTable("PlayerCamera", "ClothSelectionCamera", "ClothPlacementCamera", "CuttingStageCamera",
                  "EnvironmentMoveCamera", "EnvironmentCamera", "LevelCompleteCamera", "MemoryCamera", "MakeupCamera",
                  "MakeupDragCamera", "NONE", "DogClothPlacementCamera", "DollHouseCamera", "DollHouseRoomCamera");
};
