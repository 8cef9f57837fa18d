#pragma once
// A marker the cameras may follow; UpdatePos moves it in depth only.
#include <glm/vec3.hpp>

#include "framework/core/SceneSingleton.h"

class CameraTargetPos final : public TulvoSDK::SceneSingleton<CameraTargetPos> {
public:
    void UpdatePos(glm::vec3 targetPos);  // to (own x, own y, targetPos.z)
};
