/*
 * Runs the foam party in two phases. First a chain of popups and timers brings the boy in and arms
 * the foam machine; then the foam event records the rest heights and sets _isJackActive, after
 * which Update calls Dance each frame. The knob's position, read through K, scales the sway, the
 * bounce, the speed and the foam.
 */
#include "environments/foamparty/EnvironmentFoamParty.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/core/runtime/Time.h"
#include "engine/tween/CallAfter.h"
#include "environments/DanceMoves.h"
#include "environments/foamparty/FoamPartyFoamMachine.h"
#include "framework/config/GameConfig.h"
#include "levelflow/level/LevelManager.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

namespace {

float DollMoveSeconds() {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? config->Game.DollMoveTween.Duration : DefaultTween{}.Duration;
}

}  // namespace

void EnvironmentFoamParty::SetRef() {
    EnvironmentBase::SetRef();
    // Cleared first so that a repeated call does not append a second set. A missing system stores
    // 0, which keeps both lists matched by index.
    _initialEmissions.clear();
    for (auto& system : _particleSystems) _initialEmissions.push_back(system ? system->rateOverTime : 0);
}

float EnvironmentFoamParty::K() const { return _jackTop ? _jackTop->LocalPosition().x : 0; }
// The range grows in line with the knob: K of 6 gives the full _xRotMax, 3 gives half and 0 gives
// no sway.
float EnvironmentFoamParty::xRotMax() const { return _xRotMax * K() / 6; }
float EnvironmentFoamParty::speed() const {
    // MinSpeed is the floor, so the dance does not stall when the knob is at its low end.
    return std::max(MinSpeed, _startOffset + _speed * (K() + 2 * _startOffset) / 6);
}
float EnvironmentFoamParty::RestHeight() const { return _initialPoses.empty() ? 0 : _initialPoses.front(); }
// At K of 0 the top is _startYOffset; at 6 it is _maxY higher.
float EnvironmentFoamParty::BounceTop() const { return _startYOffset + _maxY * K() / 6; }

void EnvironmentFoamParty::OnEnable() {
    EnvironmentBase::OnEnable();
    foamPlayed = FoamPartyFoamMachine::OnFoamPlayed.Subscribe(engine::Bind(this, &EnvironmentFoamParty::OnFoamPlayed));
}

void EnvironmentFoamParty::OnDisable() {
    foamPlayed = {};
    // Stops the waiting steps, so that none of them goes on with a party that has been disabled.
    for (auto& tween : pending) tween.Kill();
    pending.clear();
    unlock.Kill();
    EnvironmentBase::OnDisable();
}

void EnvironmentFoamParty::OnEnvironmentAction() {
    EnvironmentBase::OnEnvironmentAction();
    PopupSpawner::Play(_beforeBoyPopups.Get(), engine::Bind(this, &EnvironmentFoamParty::OnAfterBeforeBoyPopups));
}

void EnvironmentFoamParty::OnAfterBeforeBoyPopups() {
    if (DollMover* boy = _boyMover.Get(); boy && _boyTargetPos)
        boy->MoveCharacterToTargetPos(_boyTargetPos.Get(), nullptr);
    else
        engine::Log::Error("[EnvironmentFoamParty] the boy or his target is missing: he stays");
    // The next step hangs on this timer and not on the boy's arrival, so the party goes on even if
    // he cannot walk.
    pending.push_back(
        Tween::DelayedCall(DollMoveSeconds() * WalkWaitFactor, engine::Bind(this, &EnvironmentFoamParty::AfterBoyMoved))
            .SetTarget(this));
}

void EnvironmentFoamParty::AfterBoyMoved() {
    PopupSpawner::Play(_afterBoyPopups.Get(), engine::Bind(this, &EnvironmentFoamParty::OnAfterBoyPopupsDone));
}

void EnvironmentFoamParty::OnAfterBoyPopupsDone() {
    if (auto* machine = _foamInteraction.Get())
        machine->ActivateInteraction();
    else
        engine::Log::Error("[EnvironmentFoamParty] no foam machine: the party cannot go on");
}

void EnvironmentFoamParty::OnFoamPlayed() {
    if (_isJackActive) return;  // one foam per party
    PopupSpawner::Play(_afterFoamPopups.Get(), {});
    auto restOf = [](const Node* node) { return node ? node->LocalPosition().y : 0.0f; };
    auto* level = LevelManager::Instance();
    // The boy must come first, because RestHeight reads the front entry. A missing figure counts
    // as height 0.
    _initialPoses.push_back(restOf(_boyCharacter.Get()));
    _initialPoses.push_back(restOf(_amy.Get()));
    _initialPoses.push_back(restOf(level ? level->ActiveDollBase() : nullptr));
    // Set at once, so the dance starts with the next Update, while the jack itself appears only
    // after JackDelay.
    _isJackActive = true;
    pending.push_back(engine::CallAfter(*this, JackDelay, [](EnvironmentFoamParty& self) {
        if (self._jack) self._jack->SetActive(true);
    }));
}

void EnvironmentFoamParty::Update() {
    if (_isJackActive) Dance(engine::Time::deltaTime);
}

void EnvironmentFoamParty::Dance(float dt) {
    const float k = K();
    const float step = dt * speed();
    xRot = dance::MoveTowards(xRot, _isIncreasing ? xRotMax() : -xRotMax(), step);
    // The low end sits a little below the rest height whatever its sign, so the turn at the rest is reached.
    const float rest = RestHeight();
    // With a rest of -0.5 and a RestDip of 0.1, say, the low end is -0.55. Scaling the rest by 0.9
    // would give -0.45, and the turn at -0.5 would not be reached.
    yPos = dance::MoveTowards(yPos, _isIncreasingYPos ? BounceTop() : rest - RestDip * std::abs(rest), step);
    // The boy gets 0.6 of the bounce, Amy 0.5 and the doll all of it: a yPos of 1 gives 0.6, 0.5
    // and 1.
    dance::PoseBoy(_boyCharacter.Get(), xRot, yPos * 0.6f);
    if (Node* amy = _amy.Get()) {
        amy->SetLocalRotation(glm::quat(glm::radians(glm::vec3(0, 0, xRot))));
        glm::vec3 p = amy->LocalPosition();
        amy->SetLocalPosition({p.x, yPos * 0.5f, p.z});
    }
    dance::PoseActiveDoll(xRot, yPos);
    dance::TurnSway(_isIncreasing, xRot, xRotMax());
    if (_isIncreasingYPos && yPos >= BounceTop())
        _isIncreasingYPos = false;
    else if (!_isIncreasingYPos && yPos <= rest)
        _isIncreasingYPos = true;
    // The poses above change every frame, but the foam's emission is updated only when the
    // ParticleThrottle timer has released this lock.
    if (_isLocked) return;
    _isLocked = true;
    // The stored starting rates go along with the current ones, so the change can be worked out
    // from a fixed base.
    dance::FollowKnob(_particleSystems, _initialEmissions, k);
    unlock = engine::CallAfter(*this, ParticleThrottle, [](EnvironmentFoamParty& self) { self._isLocked = false; });
}
