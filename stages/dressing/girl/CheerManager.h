#pragma once
// Shows a random cheer text at a random spot 0.75 s after a girl's piece fills an empty slot.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/SceneSingleton.h"

class CheerManager final : public TulvoSDK::SceneSingleton<CheerManager> {
public:
    static constexpr float CheerDelay = 0.75f;  // seconds after the placement

    // Scene wiring
    engine::Handle<engine::Text> _cheerText;
    std::vector<engine::Handle<engine::Node>> _spawnPositions;

    void Cheer();  // at once

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription placed;
};
