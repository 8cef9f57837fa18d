#pragma once
// The idle figure-eight of an interface hint hand: two vertical swings per horizontal one around its
// rectangle's origin, each physics step. Any press hides it.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"

class HandCircularMove final : public engine::Behaviour {
public:
    // Scene wiring
    engine::Handle<engine::Node> _rect;  // the interface node that moves
    float m_Speed = 1;
    float m_ScaleX = 1;
    float m_ScaleY = 1;

    static glm::vec3 Offset(float t, float speed, float scaleX, float scaleY);  // t: seconds since the scene loaded

protected:
    void Awake() override;  // the scene's load moment
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    double loadedAt = 0;
    engine::Subscription inputDown;
};
