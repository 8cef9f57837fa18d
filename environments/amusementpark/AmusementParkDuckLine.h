#pragma once
// A duck spawner on one track of the shooting gallery. From AmusementParkDuckStarter::OnDuckGameStarted
// it creates a duck under _spawnPos at once and then one after every random wait within _spawnRange,
// each set to follow the track; at AmusementParkDuckStage::OnTimeOver it stops. The track is the local
// positions of _splineComputer's children, in _spawnPos's space (the ducks' parent).
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Routines.h"

class AmusementParkDuckLine final : public engine::Behaviour {
public:
    // Template data
    std::string _duck;  // the duck template (a SplineFollower with an AmusementParkDuck)
    engine::Handle<engine::Node> _spawnPos;
    engine::Handle<engine::Node> _splineComputer;
    glm::vec2 _spawnRange{0.75f, 1.0f};  // shortest and longest wait between two ducks, seconds

    // Queries
    bool IsPlaying() const { return _isPlaying; }
    int Spawned() const { return spawned; }
    std::vector<glm::vec3> TrackPoints() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDuckGameStarted();
    void OnTimeOver();
    void SpawnDuck();
    static engine::Routine SpawnRoutine(engine::Handle<AmusementParkDuckLine> self);

    bool _isPlaying = false;
    int spawned = 0;
    engine::RoutineHandle routine;
    engine::Subscription started;
    engine::Subscription timeOver;
};
