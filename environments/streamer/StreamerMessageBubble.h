#pragma once
// One chat bubble: "<name>: <message>" with a random emoji, from the runner's configured lists; it
// destroys itself when its life is over.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Text.h"

class StreamerMessageBubble final : public engine::Behaviour {
public:
    // Template data
    engine::Handle<engine::Text> _nameText;
    engine::Handle<engine::SpriteRenderer> _emojiIcon;

    // Fill with a random name, message and emoji; destroyed `duration` seconds later (scaled time).
    void AtivateMessage(float duration);

private:
    engine::Tween life;
};
