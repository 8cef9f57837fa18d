#pragma once
// The vet: the dressed dog is carried onto its table. What the level flow needs of it so far: it tells
// the level manager where the dog goes, and its episode starts when the dog has arrived (the camera
// moves to the environment; the weighing and the vaccine are still to come, so the next button
// follows after Game.EnvironmentStage.DelayToCompleteButton).
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "environments/EnvironmentBase.h"

class EnvironmentVet : public EnvironmentBase {
public:
    // Template data
    engine::Handle<engine::Node> _dogTargetPos;  // where the dog is put down

    // Queries
    bool HasDogArrived() const { return dogArrived; }

protected:
    void OnEnable() override;  // sets LevelManager::DogPosOnVet, listens to OnDogMoved
    void OnDisable() override;

private:
    void OnDogMoved();

    bool dogArrived = false;
    engine::Subscription dogMoved;
};
