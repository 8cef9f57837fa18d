#pragma once
// Marks the node that hears the scene's sounds. Enabled listeners are listed, in the order they were
// enabled, so a sound player can keep exactly one without searching the scene.
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener final : public Behaviour {
public:
    static const std::vector<AudioListener*>& Enabled();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
