/*
 * Scales the doll's holder by its height each frame once the episode has started, and answers the
 * cable car's end event with bubbles and the next button. OnEnable stores both poses first,
 * because Update then overwrites the scale of the very node the start pose was read from.
 */
#include "environments/skiing/EnvironmentSkiing.h"

#include "engine/core/Bind.h"
#include "environments/skiing/EnvironmentSkiingCablecar.h"
#include "levelflow/helpers/BraloExtensions.h"

using engine::Handle;

void EnvironmentSkiing::OnEnable() {
    EnvironmentBase::OnEnable();
    if (auto* start = _startDoll.Get()) {
        _startPosY = start->LocalPosition().y;
        _startScale = start->LocalScale().x;
    }
    if (auto* target = _targetDoll.Get()) {
        _targetPosy = target->LocalPosition().y;
        _targetScale = target->LocalScale().x;
    }
    // The event is static and outlives this environment, so the subscription is held in a member
    // and dropped in OnDisable.
    skiiDone = EnvironmentSkiingCablecar::OnSkiiDone.Subscribe(engine::Bind(this, &EnvironmentSkiing::RideDone));
}

void EnvironmentSkiing::OnDisable() {
    skiiDone = {};
    EnvironmentBase::OnDisable();
}

void EnvironmentSkiing::OnEnvironmentAction() {
    EnvironmentBase::OnEnvironmentAction();
    _isAction = true;
}

// For example, with heights 2 to -2 and scales 1 to 0.5, y = 0 lies halfway and gives 0.75.
float EnvironmentSkiing::DepthScale(float y) const {
    // Heights fall as the doll goes down: the map runs on -y so that its input range rises.
    return BraloExtensions::Map(-y, -_startPosY, -_targetPosy, _startScale, _targetScale);
}

void EnvironmentSkiing::Update() {
    engine::Node* start = _startDoll.Get();
    if (!_isAction || !start) return;
    start->SetLocalScale(glm::vec3(DepthScale(start->LocalPosition().y)));
}

void EnvironmentSkiing::RideDone() {
    auto next = engine::Bind(this, &EnvironmentSkiing::ActivateNextButton);
    if (auto* spawner = _popupSpawner.Get())
        spawner->SpawnPopups(next, true, false);
    else
        next();
}
