/*
 * Turns joystick input into the riding figure's movement and adds it up until the ride is long
 * enough. Control passes from the popups' callback to a delayed call and then to Update, which
 * works while _isJoystickActive is set. EndRide is the shared exit for completion, a stage change,
 * the capture and disabling, so it has to cope with a joystick that is pending, open or already
 * closed.
 */
#include "environments/surf/EnvironmentSurfing.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/core/runtime/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/controls/Joystick.h"
#include "framework/managers/HUDManager.h"
#include "levelflow/level/LevelManager.h"

using engine::Handle;
using engine::Node;
using TulvoSDK::HUDManager;

namespace {

float Towards(float from, float to, float t) { return from + (to - from) * t; }

}  // namespace

void EnvironmentSurfing::OnEnable() {
    EnvironmentBase::OnEnable();
    // The rest position is taken at enabling, and Update measures its offset from it and not from
    // the current position, so the reach does not build up from frame to frame.
    if (Node* doll = _doll.Get())
        _initialPos = doll->LocalPosition();
    else
        engine::Log::Error("[EnvironmentSurfing] no riding figure: the ride moves nothing");
    stageChanged = LevelManager::OnStageChanged.Subscribe(engine::Bind(this, &EnvironmentSurfing::EndRide));
}

void EnvironmentSurfing::OnDisable() {
    stageChanged = {};
    EndRide();
    EnvironmentBase::OnDisable();
}

void EnvironmentSurfing::OnEnvironmentAction() {
    EnvironmentBase::OnEnvironmentAction();
    PopupSpawner::Play(_popupSpawner.Get(), engine::Bind(this, &EnvironmentSurfing::AfterPopups));
}

void EnvironmentSurfing::AfterPopups() {
    if (auto* waves = _animator.Get()) waves->SetEnabled(true);
    joystickShow = engine::Tween::DelayedCall(JoystickDelay, engine::Bind(this, &EnvironmentSurfing::ShowJoystick))
                       .SetTarget(this);
}

void EnvironmentSurfing::ShowJoystick() {
    auto* hud = HUDManager::Instance();
    if (!hud || !hud->Joystick()) {
        engine::Log::Error("[EnvironmentSurfing] no HUD joystick: the ride is skipped and the next button follows");
        rideDone = true;
        ActivateNextButtonAutoDelay();
        return;
    }
    _isJoystickActive = true;
    hud->ActivateJoystick();
}

void EnvironmentSurfing::Update() {
    if (!_isJoystickActive || !engine::Input::GetPointer()) return;
    auto* hud = HUDManager::Instance();
    engine::Joystick* stick = hud ? hud->Joystick() : nullptr;
    if (!stick) return;
    hud->CloseJoystickHint();
    glm::vec2 d = stick->Direction();
    // With dt 0.02 t is 0.1: from rest x 0 and a stick x of 1 the goal is 0.6, and the first step
    // goes to 0.06. From dt 0.2 on, t is held at 1, so a slow frame reaches the goal without
    // overshooting it.
    float t = std::clamp(engine::Time::deltaTime * Follow, 0.0f, 1.0f);
    if (Node* doll = _doll.Get()) {
        glm::vec3 p = doll->LocalPosition();
        doll->SetLocalPosition({Towards(p.x, _initialPos.x + Reach * d.x, t),
                                Towards(p.y, _initialPos.y + Reach * d.y, t), Towards(p.z, _initialPos.z, t)});
    }
    // This counts frames and not seconds: a stick length of 1 needs 100 held frames and 0.5 needs
    // 200, while a centred stick adds nothing.
    _totalDragAmount += glm::length(d);
    if (_totalDragAmount >= RideLength) {
        rideDone = true;
        EndRide();
        ActivateNextButtonAutoDelay();
    }
}

void EnvironmentSurfing::EndRide() {
    // The kill comes before the flag test because a joystick still waiting to show has the flag
    // false; returning first would let it open later.
    joystickShow.Kill();
    if (!_isJoystickActive) return;
    _isJoystickActive = false;
    if (auto* hud = HUDManager::Instance()) hud->CloseJoystick();
}

void EnvironmentSurfing::OnCaptureClick() {
    EnvironmentBase::OnCaptureClick();
    EndRide();
}
