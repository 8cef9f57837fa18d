/*
 * Runs a gradient over one target, preferring the sprite renderer to the image. Reset and start
 * use the same preference, so both act on the same target.
 */
#include "framework/motion/SpriteColorChanger.h"

#include "engine/core/Node.h"
#include "engine/core/common/Log.h"

void SpriteColorChanger::SetReferences() {
    m_SpriteRenderer = GetNode()->GetComponent<engine::SpriteRenderer>();
    m_Image = GetNode()->GetComponent<engine::Image>();
}

void SpriteColorChanger::Awake() {
    AnimatorBase::Awake();
    // The lookup runs only when both references are empty, so one assigned beforehand is kept.
    if (!m_SpriteRenderer && !m_Image) SetReferences();
}

void SpriteColorChanger::ResetValues() {
    AnimatorBase::ResetValues();
    if (auto* sprite = m_SpriteRenderer.Get())
        sprite->SetColor(m_Gradient.Evaluate(0));
    else if (auto* image = m_Image.Get())
        image->SetColor(m_Gradient.Evaluate(0));
}

void SpriteColorChanger::StartAnimation() {
    AnimatorBase::StartAnimation();
    ResetValues();
    engine::Tween tween;
    if (auto* sprite = m_SpriteRenderer.Get())
        tween = engine::Tween::GradientTo(sprite, m_Gradient, Duration);
    else if (auto* image = m_Image.Get())
        tween = engine::Tween::GradientTo(image, m_Gradient, Duration);
    else {
        engine::Log::Error("ColorChanger does not have valid target for changing color. (" + GetNode()->Name() + ")");
        return;
    }
    // ResetValues above stops the animation and so clears the flag the base call had set. Without
    // a target the method has already returned, leaving it false.
    m_IsPlaying = true;
    Configure(tween);
}
