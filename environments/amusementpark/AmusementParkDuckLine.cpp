/*
 * Spawns ducks from a coroutine that loops while _isPlaying holds. The start event sets the flag
 * and launches the routine; time over merely clears it, and the loop ends when its current wait is
 * over. SpawnDuck creates each duck from the template and gives its follower the points that
 * TrackPoints reads from the track's children.
 */
#include "environments/amusementpark/AmusementParkDuckLine.h"

#include <algorithm>

#include "engine/anim/SplineFollower.h"
#include "engine/core/Bind.h"
#include "engine/core/Engine.h"
#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "engine/platform/Random.h"
#include "environments/amusementpark/AmusementParkDuckStage.h"
#include "environments/amusementpark/AmusementParkDuckStarter.h"

using engine::Handle;
using engine::Node;

void AmusementParkDuckLine::OnEnable() {
    started = AmusementParkDuckStarter::OnDuckGameStarted.Subscribe(
        engine::Bind(this, &AmusementParkDuckLine::OnDuckGameStarted));
    timeOver = AmusementParkDuckStage::OnTimeOver.Subscribe(engine::Bind(this, &AmusementParkDuckLine::OnTimeOver));
}

void AmusementParkDuckLine::OnDisable() {
    started = {};
    timeOver = {};
    _isPlaying = false;
    // Stopped outright, not just flagged: a routine still waiting could find _isPlaying true again
    // after a quick restart and spawn beside the new one.
    engine::StopRoutine(routine);
    routine = {};
}

std::vector<glm::vec3> AmusementParkDuckLine::TrackPoints() const {
    std::vector<glm::vec3> points;
    if (Node* track = _splineComputer.Get())
        for (const auto& child : track->Children()) points.push_back(child->LocalPosition());
    return points;
}

void AmusementParkDuckLine::OnDuckGameStarted() {
    // A repeated start event is ignored, so a second loop cannot double the ducks.
    if (_isPlaying) return;
    _isPlaying = true;
    routine = engine::StartRoutine(*this, SpawnRoutine(Handle<AmusementParkDuckLine>(this)));
}

void AmusementParkDuckLine::OnTimeOver() { _isPlaying = false; }

void AmusementParkDuckLine::SpawnDuck() {
    Node* parent = _spawnPos ? _spawnPos.Get() : GetNode();
    Node* duck = engine::Templates::Instantiate(_duck, parent);
    if (!duck) return;
    ++spawned;
    auto* follower = duck->GetComponent<engine::SplineFollower>();
    if (!follower) {
        engine::Log::Error("[AmusementParkDuckLine] template " + _duck + " has no spline follower: it is removed");
        engine::Engine::Destroy(duck);
        return;
    }
    follower->worldSpace = false;  // the track's points are in the ducks' parent space
    follower->SetPoints(TrackPoints());
    follower->Restart();
}

// Static and given a handle because the line may be destroyed during a wait; the loop condition
// tests it before the next use.
engine::Routine AmusementParkDuckLine::SpawnRoutine(Handle<AmusementParkDuckLine> self) {
    while (self && self->_isPlaying) {
        self->SpawnDuck();
        glm::vec2 range = self->_spawnRange;
        // A reversed or empty range still leaves a gap, so one frame never fills the track.
        const float shortest = std::max(0.05f, std::min(range.x, range.y));
        // A reversed range of (1.0, 0.75) still waits 0.75 to 1.0 s, while (0, 0) gives 0.05 for
        // both ends.
        const float longest = std::max(shortest, std::max(range.x, range.y));
        co_await engine::WaitForSeconds(engine::Random::Range(shortest, longest));
    }
}
