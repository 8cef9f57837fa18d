/*
 * Moves the walker, with the dog parented to it, along the paths in an endless loop of walk and
 * rest. StartWalk switches following on, the follower's end event reaches PathEnded, and that
 * prepares the next path and schedules StartWalk again. _pathIndex drives the loop: it counts
 * finished paths, and CurrentPath maps it to an entry of _paths. The first StartWalk comes from
 * the park, so until then the walker only waits.
 */
#include "environments/park/EnvironmentParkDogWalk.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/routine/Routines.h"
#include "environments/EnvironmentBase.h"
#include "environments/park/EnvironmentPark.h"
#include "levelflow/level/LevelManager.h"

using engine::Handle;

void EnvironmentParkDogWalk::OnEnable() {
    if (auto* follower = _splineFollower.Get()) {
        follower->follow = false;  // the engine's follower follows by default
        int path = CurrentPath();
        if (path >= 0) follower->SetPoints(_paths[static_cast<size_t>(path)]);
        endReached = follower->OnEndReached.Subscribe(engine::Bind(this, &EnvironmentParkDogWalk::PathEnded));
    }
    actions = EnvironmentBase::OnEnvironmentActions.Subscribe(engine::Bind(this, &EnvironmentParkDogWalk::TakeDog));
}

void EnvironmentParkDogWalk::OnDisable() {
    actions = {};
    endReached = {};
    nextWalk.Kill();
}

// The counter keeps growing and wraps only here: with 3 paths, 4 finished walks give 4 % 3 = path
// 1. Callers must rule out -1 before casting the result to size_t.
int EnvironmentParkDogWalk::CurrentPath() const {
    if (_paths.empty()) return -1;
    return _pathIndex % static_cast<int>(_paths.size());
}

void EnvironmentParkDogWalk::TakeDog() {
    auto* level = LevelManager::Instance();
    engine::Node* dog = level ? level->ActiveDogBase() : nullptr;
    engine::Node* seat = _rotator ? _rotator->GetNode() : nullptr;
    if (!dog) {
        engine::Log::Error("[EnvironmentParkDogWalk] no dog in this level: the walker goes alone");
        return;
    }
    if (!seat) return;
    // The dog stands on the walker, at the start of the first path.
    dog->SetParent(seat, false);
    // Zero position and the identity rotation (glm takes w first) put the dog exactly on the seat,
    // whatever local pose it had under its former parent.
    dog->SetLocalPosition(glm::vec3(0));
    dog->SetLocalRotation(glm::quat(1, 0, 0, 0));
}

void EnvironmentParkDogWalk::StartWalk() {
    engine::SplineFollower* follower = _splineFollower.Get();
    if (!follower || _paths.empty()) {
        engine::Log::Error("[EnvironmentParkDogWalk] no paths to walk: the dog stays where it is");
        // The park's next button follows from the happy bubbles, so they are requested even though
        // nothing walks; otherwise the episode would stop here.
        PlayLooksHappy();
        return;
    }
    follower->follow = true;
    if (auto* rotator = _rotator.Get()) rotator->StartAnimation();
    if (auto* mover = _mover.Get()) mover->StartAnimation();
}

void EnvironmentParkDogWalk::PathEnded() {
    // Counted before anything else, so that CurrentPath below already names the next path. With a
    // single path it is the same one again.
    ++_pathIndex;
    if (_pathIndex == 1) PlayLooksHappy();
    engine::SplineFollower* follower = _splineFollower.Get();
    if (!follower || _paths.empty()) return;
    follower->follow = false;
    // The walker moves to the start of the next path at once rather than showing the far end of it for
    // a frame; the end of the frame settles it there for good.
    follower->SetPoints(_paths[static_cast<size_t>(CurrentPath())]);
    follower->SetPercent(0);
    engine::StartRoutine(*this, RestartAtEndOfFrame(Handle<EnvironmentParkDogWalk>(this)));
    if (auto* rotator = _rotator.Get()) rotator->StopAnimation();
    if (auto* mover = _mover.Get()) mover->StopAnimation();
    // Kept in a member so that OnDisable can cancel the rest; otherwise a disabled walk would set
    // off again.
    nextWalk = engine::Tween::DelayedCall(RestSeconds, engine::Bind(this, &EnvironmentParkDogWalk::StartWalk));
}

// Static and given a handle because the component may be gone by the end of the frame; every
// member is reached only after that check. Following stays off here, and StartWalk turns it on
// when the rest is over.
engine::Routine EnvironmentParkDogWalk::RestartAtEndOfFrame(Handle<EnvironmentParkDogWalk> self) {
    co_await engine::WaitForEndOfFrame();
    if (!self || self->_paths.empty()) co_return;
    engine::SplineFollower* follower = self->_splineFollower.Get();
    if (!follower) co_return;
    follower->SetPoints(self->_paths[static_cast<size_t>(self->CurrentPath())]);
    follower->SetPercent(0);  // the travelled distance back to 0; following waits for the next walk
}

void EnvironmentParkDogWalk::PlayLooksHappy() {
    // The walk has no reference to its park, so it must sit on a node below it. The park itself
    // ignores repeated calls.
    if (auto* park = GetNode()->GetComponentInParent<EnvironmentPark>())
        park->PlayLooksHappy();
    else
        engine::Log::Error("[EnvironmentParkDogWalk] no park among the walk's parents: no happy bubbles");
}
