#pragma once
// Marks a dog figure in an environment; it has no behaviour of its own.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"

class DogBehaviour final : public engine::Behaviour {
public:
    engine::Handle<engine::Node> _dogHead;  // scene wiring, read by nothing
};
