#pragma once
// The snapshot object of a finished environment, made by the level manager at the level's end and
// carried into the diary.
#include <string>

#include "engine/core/Behaviour.h"
#include "framework/GameEnums.h"

class EnvironmentSaver : public engine::Behaviour {
public:
    // Shows the snapshot "<Name>.png" of the persistent folder when it exists; otherwise nothing.
    void LoadEnvironmentData(eEnvironments environmentType);
    bool HasSnapshot() const { return hasSnapshot; }
    eEnvironments Environment() const { return environment; }

    static std::string SnapshotPath(eEnvironments environmentType);  // raw RGB file
    static std::string PngPath(eEnvironments environmentType);       // "RQ<Name>.png"

private:
    bool hasSnapshot = false;
    eEnvironments environment = eEnvironments::College;
};
