/*
 * Drives its node, and the Camera found with it, from whichever virtual camera is live. LateUpdate
 * advances the blend clock, then ManualUpdate notices a change of live camera, picks cut or blend,
 * and applies the result. A blend runs from a frozen snapshot towards the target's current state,
 * so a moving target is still followed.
 */
#include "engine/render/cameras/CameraBrain.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Node.h"
#include "engine/core/runtime/Time.h"
#include "engine/render/cameras/Camera.h"

namespace engine {

// A running blend keeps the style and duration it copied at its start; new values count from the
// next change.
void CameraBrain::SetDefaultBlend(CameraBlendStyle style, float seconds) {
    blendStyle = style;
    blendTime = std::max(0.0f, seconds);
}

// The next ManualUpdate consumes this request, which also ends a running blend when the live
// camera stays the same.
void CameraBrain::CutToLive() { cutPending = true; }

float CameraBrain::BlendProgress() const {
    if (!blending || blendDuration <= 0) return 1.0f;
    return std::clamp(blendElapsed / blendDuration, 0.0f, 1.0f);
}

float CameraBrain::Evaluate(CameraBlendStyle style, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (style) {
        case CameraBlendStyle::Cut:
            return 1.0f;
        case CameraBlendStyle::Linear:
            return t;
        case CameraBlendStyle::EaseIn:
            return t * t;
        case CameraBlendStyle::EaseOut:
            return 1 - (1 - t) * (1 - t);
        // Starts and ends with zero slope: t = 0.25 gives 0.0625 * 2.5 = 0.156.
        case CameraBlendStyle::EaseInOut:
            return t * t * (3 - 2 * t);
    }
    return t;
}

void CameraBrain::Start() { ManualUpdate(); }

void CameraBrain::LateUpdate() {
    float dt = ignoreTimeScale ? Time::unscaledDeltaTime : Time::deltaTime;
    // Time advances here and not in ManualUpdate, so extra manual calls do not speed up a blend.
    if (blending) blendElapsed += dt;
    ManualUpdate();
}

void CameraBrain::ManualUpdate() {
    VirtualCamera* live = VirtualCamera::Live();
    if (live != active.Get()) {
        // The first application cuts, as there is no earlier shot to blend from. Requiring a
        // positive blendTime also keeps the division by blendDuration below valid.
        bool cut = !hasApplied || !live || cutPending || blendStyle == CameraBlendStyle::Cut || blendTime <= 0;
        if (!cut) {
            // From wherever the camera is now, so a change in mid-blend stays smooth.
            blendFrom = Current();
            blending = true;
            blendElapsed = 0;
            blendDuration = blendTime;
            runningStyle = blendStyle;
        } else {
            blending = false;
        }
        active = live;
        cutPending = false;
    } else if (cutPending) {
        blending = false;
        cutPending = false;
    }
    // The tolerance absorbs rounding in the summed frame times. Clearing the flag before applying
    // makes the last frame land exactly on the target.
    if (blending && blendElapsed >= blendDuration - 1e-4f) blending = false;
    VirtualCamera* vc = active.Get();
    // With no live camera nothing is applied, so the node stays where it was.
    if (!vc) return;
    CameraState target = vc->State();
    if (blending) {
        float t = Evaluate(runningStyle, blendElapsed / blendDuration);
        CameraState s;
        s.position = glm::mix(blendFrom.position, target.position, t);
        s.rotation = glm::slerp(blendFrom.rotation, target.rotation, t);
        s.orthographicSize = glm::mix(blendFrom.orthographicSize, target.orthographicSize, t);
        s.fieldOfView = glm::mix(blendFrom.fieldOfView, target.fieldOfView, t);
        s.hasLens = target.hasLens;  // a shot without a lens leaves the camera's own
        Apply(s);
    } else {
        Apply(target);
    }
}

CameraState CameraBrain::Current() const {
    CameraState s;
    s.position = GetNode()->Position();
    s.rotation = GetNode()->Rotation();
    if (auto* cam = GetComponent<Camera>()) {
        s.orthographicSize = cam->OrthographicSize();
        s.fieldOfView = cam->FieldOfView();
    }
    s.hasLens = true;
    return s;
}

void CameraBrain::Apply(const CameraState& s) {
    GetNode()->SetPosition(s.position);
    GetNode()->SetRotation(s.rotation);
    if (auto* cam = GetComponent<Camera>(); cam && s.hasLens) {
        cam->SetOrthographicSize(s.orthographicSize);
        cam->SetFieldOfView(s.fieldOfView);
    }
    hasApplied = true;
}

}  // namespace engine
