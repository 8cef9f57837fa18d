#pragma once
// A diary memory: one per environment, its index the environment's number. Making it active starts
// that environment's level.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "framework/GameEnums.h"

class MemoryContainer : public engine::Behaviour {
public:
    eEnvironments environmentType = eEnvironments::College;
    engine::Handle<engine::Node> MemoryPicture;  // where the camera blends to; the memory's own node when unset

    // Ignored while a level is playing. Starts the game and blends the camera to the memory, which
    // builds the level (LevelManager.Init) 0.9 blend times later.
    void SetMemoryAsActive();

    // Starts memory number `memory`: the scene's memory of that environment, or the level directly when
    // the diary holds none. False for a number outside the environments or while a level is playing.
    static bool StartMemory(int memory);

private:
    static bool Start(eEnvironments environment, engine::Node* picture);
};
