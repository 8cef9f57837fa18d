#include "meta/EnvironmentCapturer.h"

#include "engine/core/Log.h"
#include "engine/routine/Routines.h"
#include "levelflow/TransitionController.h"

namespace {

engine::Routine Capture(std::function<void()> callback) {
    co_await engine::WaitForEndOfFrame();
    TransitionController::OnFlash.Raise();
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForEndOfFrame();
    if (callback) callback();
    engine::Log::Error("截图");
}

}  // namespace

void EnvironmentCapturer::SaveTexturePNG(std::function<void()> callback) {
    if (!IsActiveAndEnabled()) {  // no routine can run: hand over at once rather than never
        if (callback) callback();
        engine::Log::Error("截图");
        return;
    }
    engine::StartRoutine(*this, Capture(std::move(callback)));
}
