#pragma once
// The doll's beach outfit from the rental, on the surfing level's doll: enabled, it moves under the
// doll's body (child 0 of the level's active doll base, local pose reset) and shows, for each name of
// the saved beach list, the first of its cloth objects with that name; unknown names are skipped.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"

class BeachClothSetter final : public engine::Behaviour {
public:
    // Template data
    std::vector<engine::Handle<engine::Node>> _clothes;  // each named like a cloth piece, off

protected:
    void OnEnable() override;
};
