#pragma once
// The withdrawal entry button: at its start scale while red packets are on, scaled to zero otherwise
// (hidden without being deactivated); a tap opens the withdrawal window.
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

namespace Kesh::HongbaoStarter {

class ButtonTixian final : public engine::Behaviour {
public:
    void OnClickButton();

    glm::vec3 initScale{1, 1, 1};  // its scale when it starts

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Kesh::HongbaoStarter
