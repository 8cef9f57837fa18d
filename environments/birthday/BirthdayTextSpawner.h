#pragma once
// The greeting texts floating up around the birthday girl: from the episode start until the candle is
// tapped, one pass at a time, the next text (in turn, from the first again after the last) takes a
// random place and turn, scales up and 2 s later scales down; the next pass follows 1.4 to 2 s later.
// A text already shown still scales down on its own timer after the candle tap. Without texts it logs
// and does not start.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"

class BirthdayTextSpawner final : public engine::Behaviour {
public:
    static constexpr float ShowSeconds = 2;  // from a text's scale-up to its scale-down
    static constexpr float MinPause = 1.4f;
    static constexpr float MaxPause = 2;

    // Template data
    std::vector<engine::Handle<engine::Node>> _texts;

    // State
    int textIndex = 0;  // passes so far
    bool _isSpawning = false;

protected:
    void OnEnable() override;  // the episode start and the candle tap
    void OnDisable() override;

private:
    void Start();
    void Pass();

    engine::Tween next;
    std::vector<engine::Subscription> listeners;
};
