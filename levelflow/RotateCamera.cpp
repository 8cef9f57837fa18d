/*
 * Copies the main camera's rotation to its own node each fixed step; without a camera the rotation
 * stays.
 */
#include "levelflow/RotateCamera.h"

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "levelflow/CameraManager.h"

void RotateCamera::FixedUpdate() {
    auto* cameras = CameraManager::Instance();
    engine::Camera* camera = cameras ? cameras->MainCamera() : nullptr;
    if (camera) GetNode()->SetRotation(camera->GetNode()->Rotation());
}
