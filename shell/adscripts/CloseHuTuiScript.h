#pragma once
// Closes the cross-promotion slot when its object is shown (see Kesh::AD).
#include "engine/core/Behaviour.h"

class CloseHuTuiScript final : public engine::Behaviour {
protected:
    void OnEnable() override;
};
