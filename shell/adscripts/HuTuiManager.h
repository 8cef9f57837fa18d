#pragma once
// Shows its object only while the channel allows cross-promotion (see Kesh::AD).
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"

class HuTuiManager final : public engine::Behaviour {
public:
    engine::Handle<engine::Node> hutuiGo;

protected:
    void Start() override;
};
