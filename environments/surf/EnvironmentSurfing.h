#pragma once
// Surfing: the doll rides the rented board in the beach outfit. After the bubbles the wave animation
// starts and, JoystickDelay later, the HUD's joystick and its hint show. Each frame the pointer is held,
// the hint goes, and the riding figure drifts towards its rest place + 0.6 x the stick (x and y; z back
// to rest) by clamp(5 dt, 0, 1) of the way; the stick's length is added to the travel, and at 100 the
// joystick goes and the next button follows. Released, the figure stays where it is. Without a HUD
// joystick the ride is skipped (logged) and the next button follows. The capture and disabling end the
// ride, as does the stage's completion: the joystick and hint close and a pending show is dropped.
#include <glm/vec3.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "environments/EnvironmentBase.h"
#include "levelflow/helpers/PopupSpawner.h"

class EnvironmentSurfing final : public EnvironmentBase {
public:
    static constexpr float JoystickDelay = 5;  // seconds from the bubbles' end to the joystick
    static constexpr float Reach = 0.6f;       // local units per unit of stick
    static constexpr float Follow = 5;         // per second, of the remaining distance
    static constexpr float RideLength = 100;   // summed stick length over the held frames

    // Template data
    engine::Handle<PopupSpawner> _popupSpawner;
    engine::Handle<engine::Animator> _animator;  // the waves, off until the bubbles end
    engine::Handle<engine::Node> _doll;          // the riding figure; the carried doll stands on it

    // State
    glm::vec3 _initialPos{0};  // _doll's local position when enabled
    float _totalDragAmount = 0;
    bool _isJoystickActive = false;

    // Queries
    bool IsJoystickPending() const { return joystickShow.IsActive(); }
    bool IsRideDone() const { return rideDone; }

    void OnCaptureClick() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnEnvironmentAction() override;
    void Update() override;

private:
    void AfterPopups();
    void ShowJoystick();
    void EndRide();  // joystick and hint away, a pending show dropped

    engine::Tween joystickShow;
    engine::Subscription stageChanged;  // the stage completes (the next button, a debug key): the ride ends
    bool rideDone = false;
};
