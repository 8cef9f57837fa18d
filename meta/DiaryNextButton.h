#pragma once
// The diary's next button: a tap (ignored while the settings screen is open or the diary is locked)
// switches its colliders off and starts the next environment. The diary shows it when the next memory
// has unlocked; it is active in the scene, so a run with every memory unlocked also has a way on.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics/BoxCollider.h"

class DiaryController;

class DiaryNextButton final : public engine::Behaviour {
public:
    // Scene wiring
    engine::Handle<DiaryController> _diaryController;
    engine::Handle<engine::BoxCollider> _selfCollider;
    engine::Handle<engine::BoxCollider>
        _secondaryCollider;  // centre (0, 5, 0) for an odd "UnlockedEnvironments", else (0, 10, 0)

    void OnPointerDown(engine::PointerEventData& data) override;

protected:
    void OnEnable() override;
};
