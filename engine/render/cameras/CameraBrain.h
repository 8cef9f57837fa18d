#pragma once
// Sits on the camera's node and moves it to the live virtual camera, blending when the live one
// changes (default: ease-in-out over 2 s of scaled time) or cutting at once.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/cameras/VirtualCamera.h"

namespace engine {

enum class CameraBlendStyle { Cut, EaseInOut, Linear, EaseIn, EaseOut };

class CameraBrain final : public Behaviour {
public:
    // Blends
    CameraBlendStyle DefaultBlendStyle() const { return blendStyle; }
    float DefaultBlendTime() const { return blendTime; }  // seconds
    void SetDefaultBlend(CameraBlendStyle style, float seconds);
    void SetIgnoreTimeScale(bool value) { ignoreTimeScale = value; }
    void CutToLive();  // the next change (or the running blend) completes at once

    // Queries
    bool IsBlending() const { return blending; }
    float BlendProgress() const;  // 0..1 of the running blend, 1 when none
    VirtualCamera* ActiveVirtualCamera() const { return active.Get(); }

    void ManualUpdate();                                     // applies now (tests, or after moving targets late)
    static float Evaluate(CameraBlendStyle style, float t);  // eased 0..1

protected:
    void Start() override;
    void LateUpdate() override;
    int ExecutionOrder() const override { return 1000; }  // after everything that moves targets

private:
    void Apply(const CameraState& state);
    CameraState Current() const;

    CameraBlendStyle blendStyle = CameraBlendStyle::EaseInOut;
    float blendTime = 2.0f;
    bool ignoreTimeScale = false;
    bool cutPending = false;
    Handle<VirtualCamera> active;
    bool blending = false;
    float blendElapsed = 0;
    float blendDuration = 0;
    CameraBlendStyle runningStyle = CameraBlendStyle::EaseInOut;
    CameraState blendFrom;
    bool hasApplied = false;
};

}  // namespace engine
