#pragma once
// The level-end snapshot as the level manager drives it, without the diary's headers. The picture
// holder of the snapshot template is a SnapshotPicture (the diary's EnvironmentSaver); the camera that
// writes the files is the SnapshotCamera that the diary's capturer registers at its Awake.
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/pixels/Texture.h"
#include "framework/config/GameEnums.h"
#include "framework/core/Registered.h"

class SnapshotPicture : public engine::Behaviour {
public:
    virtual void LoadEnvironmentData(eEnvironments env) = 0;  // the raw file of env, when it exists and is whole
    virtual void ShowPicture(const std::shared_ptr<engine::Texture>& picture) = 0;  // upright 754 x 810
};

class SnapshotCamera {
public:
    static SnapshotCamera* Current() { return TulvoSDK::Registered<SnapshotCamera>::Get(); }  // null: none

    // `written` is false when the picture could not be taken or either file not written; the picture
    // taken (if any) is then LastPicture(), so the caller can show it instead of a stale file.
    virtual void SaveTexturePNG(std::function<void(bool written)> callback) = 0;
    virtual const std::shared_ptr<engine::Texture>& LastPicture() const = 0;
    virtual engine::Node* StandNode() = 0;  // moved to the environment's camera stand before a capture

protected:
    ~SnapshotCamera() = default;
};
