/*
 * Copies the main camera's world rotation each physics step, and leaves the object alone while no
 * camera is available.
 */
#include "levelflow/camera/RotateCamera.h"

#include "engine/core/Node.h"
#include "engine/render/cameras/Camera.h"
#include "levelflow/camera/CameraManager.h"

void RotateCamera::FixedUpdate() {
    auto* cameras = CameraManager::Instance();
    engine::Camera* camera = cameras ? cameras->MainCamera() : nullptr;
    if (camera) GetNode()->SetRotation(camera->GetNode()->Rotation());
}
