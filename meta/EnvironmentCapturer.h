#pragma once
// Takes the level-end picture of the active environment with its own camera, which renders into a
// 754 x 810 target, and writes the environment's two snapshot files (SnapshotFiles). The work runs
// over three frames, split by end-of-frame waits: the flash and the render, then the files and the
// preview, then the callback. The capture camera is off and `_base` hidden between captures.
#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/pixels/RenderTexture.h"
#include "engine/render/pixels/Texture.h"
#include "framework/core/SceneSingleton.h"
#include "levelflow/level/SnapshotService.h"

class EnvironmentCapturer final : public TulvoSDK::SceneSingleton<EnvironmentCapturer>, public SnapshotCamera {
public:
    // Scene wiring
    engine::Handle<engine::SpriteRenderer> _bg;  // preview of the raw file just written
    engine::Handle<engine::Camera> _camera;      // renders into RenderTexture; its node inactive between captures
    engine::Handle<engine::Node> _base;          // shown while a capture runs
    std::shared_ptr<engine::RenderTexture> RenderTexture;  // 754 x 810, set by the scene

    // Commands. `written` is false when the picture could not be taken or either file not written; the
    // picture taken (if any) is then LastPicture(), so the caller can show it instead of a stale file.
    void SaveTexturePNG(std::function<void(bool written)> callback) override;
    void LoadData();  // the preview shows the active environment's raw file (or nothing)

    // Queries
    bool IsCapturing() const { return capturing; }
    const std::shared_ptr<engine::Texture>& LastPicture() const override { return lastPicture; }
    engine::Node* StandNode() override { return GetNode(); }

    // The capture's second frame: read the target, write both files, refresh the preview.
    bool WriteCapture();

protected:
    void Awake() override;  // the camera starts off; registers as the level's snapshot camera
    void OnDestroy() override;

private:
    void SetCameraActive(bool active);
    void ShowPreview(const std::shared_ptr<engine::Texture>& texture);

    bool capturing = false;
    std::shared_ptr<engine::Texture> lastPicture;
};
