#pragma once
// Opens the cross-promotion slot while its object is shown (see Kesh::AD).
#include "engine/core/Behaviour.h"

class SetMyHuTui final : public engine::Behaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;
};
