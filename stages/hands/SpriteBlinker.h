#pragma once
// Makes a waiting tool blink: while enabled its sprite's alpha swings between 1 and Tweens.BlinkTween's
// Strength, for ever, forwards and back.
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

class SpriteBlinker final : public engine::Behaviour {
public:
    engine::Handle<engine::SpriteRenderer> _sprite;  // the renderer on the same node when left empty

    void StartToBlink();
    void StopBlink();  // the blink ends and the alpha goes back to 1 over 0.1 s
    bool IsBlinking() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;  // the blink ends with the component

private:
    engine::Tween blink;
};
