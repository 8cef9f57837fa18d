/*
 * Runs one capture as a routine over several frames and hands the result to the caller.
 * SaveTexturePNG resets the state and starts Capture, which switches the camera on, lets a frame
 * render and calls WriteCapture to read the target, keep the picture and write the files. LoadData
 * fills the same preview sprite from disk instead. The active environment is read from the level
 * manager at the moment of writing or loading, so it must not change while a capture runs.
 */
#include "meta/EnvironmentCapturer.h"

#include "engine/core/common/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/pixels/ImageIO.h"
#include "engine/routine/Routines.h"
#include "levelflow/camera/TransitionController.h"
#include "levelflow/level/LevelManager.h"
#include "meta/SnapshotFiles.h"

using engine::Handle;
using engine::Log;

namespace {

eEnvironments ActiveEnvironment() {
    auto* level = LevelManager::Instance();
    return level ? level->ActiveEnvironmentType : eEnvironments::College;
}

// The handle and the callback are taken by value because a coroutine keeps its own copies of such
// parameters across its waits. The handle is tested again after a wait, since the component may
// have been destroyed meanwhile.
engine::Routine Capture(Handle<EnvironmentCapturer> self, std::function<void(bool)> callback) {
    co_await engine::WaitForEndOfFrame();
    TransitionController::OnFlash.Raise();
    if (!self) co_return;
    if (auto* camera = self->_camera.Get()) camera->GetNode()->SetActive(true);
    // The camera was only just switched on, so the target is read at the end of the following
    // frame, once the camera has had a frame to render in.
    co_await engine::WaitForEndOfFrame();
    if (!self) co_return;
    bool written = self->WriteCapture();
    if (auto* camera = self->_camera.Get()) camera->GetNode()->SetActive(false);
    co_await engine::WaitForEndOfFrame();
    if (callback) callback(written);
    if (self) {
        if (auto* base = self->_base.Get()) base->SetActive(false);
    }
    Log::Error("截图");
}

}  // namespace

void EnvironmentCapturer::Awake() {
    SceneSingleton::Awake();
    // The base Awake has to run first, as it settles whether this is a duplicate; a duplicate must
    // not take over the registration.
    if (!IsDuplicate()) TulvoSDK::Registered<SnapshotCamera>::Set(this);
    SetCameraActive(false);
}

void EnvironmentCapturer::OnDestroy() { TulvoSDK::Registered<SnapshotCamera>::Clear(this); }

void EnvironmentCapturer::SetCameraActive(bool active) {
    if (auto* camera = _camera.Get()) camera->GetNode()->SetActive(active);
}

void EnvironmentCapturer::SaveTexturePNG(std::function<void(bool written)> callback) {
    if (!IsActiveAndEnabled()) {  // no routine can run: report at once rather than never
        Log::Error("[EnvironmentCapturer] inactive: no picture taken");
        if (callback) callback(false);
        return;
    }
    capturing = true;
    lastPicture.reset();
    if (auto* base = _base.Get()) base->SetActive(true);
    // Emptied up front, so a capture that fails leaves no older picture in the preview.
    if (auto* bg = _bg.Get()) bg->SetSprite(std::shared_ptr<engine::Sprite>());
    Handle<EnvironmentCapturer> self(this);
    // The flag drops before the caller is told, so IsCapturing() is already false inside the
    // callback.
    engine::StartRoutine(*this, Capture(self, [self, callback = std::move(callback)](bool written) {
        if (self) self->capturing = false;
        if (callback) callback(written);
    }));
}

bool EnvironmentCapturer::WriteCapture() {
    eEnvironments environment = ActiveEnvironment();
    auto* target = RenderTexture.get();
    // The size is checked before the read, because the picture below is built with the fixed file
    // dimensions and not with those of the target.
    if (!target || target->Width() != SnapshotFiles::Width || target->Height() != SnapshotFiles::Height) {
        Log::Error("[EnvironmentCapturer] the capture target is not " + std::to_string(SnapshotFiles::Width) + "x" +
                   std::to_string(SnapshotFiles::Height) + ": no picture of " + EnumName(environment));
        return false;
    }
    std::vector<uint8_t> rgb = target->ReadPixelsRgb();
    if (rgb.size() != SnapshotFiles::RawSize) {
        Log::Error("[EnvironmentCapturer] the capture target could not be read: no picture of " +
                   EnumName(environment));
        return false;
    }
    // Kept before the files are written, so it does not depend on the outcome of the write.
    lastPicture = engine::Texture::FromRgb(SnapshotFiles::Width, SnapshotFiles::Height, rgb);
    bool written = SnapshotFiles::Write(environment, rgb);
    // The preview shows the raw file just written; its bytes are the picture in hand, so it is not
    // read back from the disk within the frame.
    if (written) ShowPreview(lastPicture);
    return written;
}

void EnvironmentCapturer::LoadData() { ShowPreview(SnapshotFiles::ReadRaw(ActiveEnvironment())); }

void EnvironmentCapturer::ShowPreview(const std::shared_ptr<engine::Texture>& texture) {
    auto* bg = _bg.Get();
    if (!bg) return;
    if (!texture) {
        bg->SetSprite(std::shared_ptr<engine::Sprite>());
        return;
    }
    bg->SetSprite(engine::Sprite::Create(
        "EnvironmentCapturePreview", texture,
        {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}, {0.5f, 0.5f}, 100.0f));
}
