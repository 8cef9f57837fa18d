#pragma once
// Words that pop up one after the other (the knocks at the door, the startled cries): word i is switched
// on and, in its own sequence, waits i x Stagger, grows from 0 to 1 over Tweens.DefaultAppearTween,
// holds, shrinks over Tweens.DefaultDisppearTween and is switched off.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"

namespace PopWords {

inline constexpr float Stagger = 0.1f;  // seconds between two words' starts

void Play(const std::vector<engine::Handle<engine::Node>>& words, float holdSeconds);

}  // namespace PopWords
