#pragma once
// Scripts that screens carry so the cross-promotion slot follows them (see Kesh::AD).
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"

// Shows its object only while the channel allows cross-promotion.
class HuTuiManager final : public engine::Behaviour {
public:
    engine::Handle<engine::Node> hutuiGo;

protected:
    void Start() override;
};

// Opens the slot while its object is shown.
class SetMyHuTui final : public engine::Behaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Closes the slot when its object is shown.
class CloseHuTuiScript final : public engine::Behaviour {
protected:
    void OnEnable() override;
};
