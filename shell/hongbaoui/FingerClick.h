#pragma once
// A pointing finger that swings between two poses (2D local position and scale), one move per
// clickSpeed seconds of real time, so it also moves while the game's time is stopped.
#include <functional>
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"

namespace Kesh::HongbaoStarter {

class FingerClick final : public engine::Behaviour {
public:
    engine::Handle<engine::Node> fingerPoint;  // the moved object
    glm::vec2 point0{0, 0}, scale0{1, 1};
    glm::vec2 point1{0, 0}, scale1{1, 1};
    float clickSpeed = 0.5f;            // seconds per move
    std::function<void()> handlerBack;  // not used

    bool HeadingForPose0() const { return dirClick; }

protected:
    void Start() override;
    void Update() override;

private:
    bool dirClick = false;  // true: heading for pose 0
    float deltaDist = 0;    // units per second
    float deltaScale = 0;
    float duration = 0;
};

}  // namespace Kesh::HongbaoStarter
