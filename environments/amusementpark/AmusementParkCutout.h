#pragma once
// One photo cutout board of the amusement park: the markers the boy and the girl take behind it, and
// the board's own bubbles. Its openings are SpriteMasks below it.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"

class PopupSpawner;

class AmusementParkCutout final : public engine::Behaviour {
public:
    // Template data
    engine::Handle<engine::Node> BoyPos;
    engine::Handle<engine::Node> GirlPos;
    engine::Handle<PopupSpawner> PopupSpawnerCutout;
};
