#pragma once
// A dog's bark: a few bark bubbles pop up around the dog, each with a bark sound, stay a moment and
// shrink away. Environments make their dog bark through it too. The bubbles lie in the plane that
// faces the camera: x across, y up, depth kept.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "framework/motion/DefaultTween.h"

class DogWof final : public engine::Behaviour {
public:
    static constexpr float SoundDelay = 0.15f;  // game seconds from the bark to each bubble's sound
    static constexpr float MinStagger = 0.05f;  // each bubble waits its index times a random stagger
    static constexpr float MaxStagger = 0.2f;

    // Scene wiring
    std::vector<engine::Handle<engine::Node>> _wofTexts;  // the bubbles, in order; hidden between barks
    glm::vec2 _rangeX{-1, 1};           // min, max local x: the first bubble right of 0, the others left
    glm::vec2 _rangeY{0.5f, 1.5f};      // min, max local y
    glm::vec2 _rangeRotation{-15, 15};  // min, max tilt about z, degrees
    DefaultTween _appearTween{0.2f, engine::Ease::OutBack};
    float _stayDuration = 0.5f;  // game seconds at full size
    DefaultTween _disappearTween{0.2f, engine::Ease::InBack};
    bool _isFixedPos = false;  // the bubbles keep their authored poses
    bool _isMuted = false;     // no bark sounds

    // Commands
    void Wof();  // one bark; a bark during another restarts every bubble

    // Queries
    int BarkCount() const { return barks; }

protected:
    void OnDisable() override;  // bubbles hidden, their tweens dropped

private:
    int barks = 0;
};
