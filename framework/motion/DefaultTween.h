/*
 * Plain records of tween settings, each of which names its members to a visitor through Fields.
 * The defaults hold until something overwrites them. The delay and punch records nest a
 * DefaultTween, while the others carry their own duration and ease.
 */
#pragma once
// The tween settings records of the configuration asset. Durations are seconds.
#include <glm/vec3.hpp>

#include "engine/tween/shapes/Ease.h"

struct DefaultTween {
    float Duration = 0.3f;
    engine::Ease Ease = engine::Ease::OutQuad;
    // The visitor r gets each member by name and as an lvalue, so it can read the value or replace
    // it.
    template <class R>
    void Fields(R& r) {
        r("Duration", Duration);
        r("Ease", Ease);
    }
};

struct DefaultTweenFloat {
    float Duration = 0.3f;
    engine::Ease Ease = engine::Ease::OutQuad;
    float Strength = 1;
    template <class R>
    void Fields(R& r) {
        r("Duration", Duration);
        r("Ease", Ease);
        r("Strength", Strength);
    }
};

struct DefaultTweenV3 {
    float Duration = 0.3f;
    engine::Ease Ease = engine::Ease::OutQuad;
    glm::vec3 Strength{0};
    template <class R>
    void Fields(R& r) {
        r("Duration", Duration);
        r("Ease", Ease);
        r("Strength", Strength);
    }
};

struct DefaultTweenDelay {
    DefaultTween Tween;
    float Delay = 0;
    template <class R>
    void Fields(R& r) {
        // Passed whole under one name, so the visitor must also handle a type that has its own
        // Fields.
        r("Tween", Tween);
        r("Delay", Delay);
    }
};

struct DefaultTweenPunch {
    DefaultTween Tween;
    glm::vec3 Strength{0};
    int Vibrato = 10;
    template <class R>
    void Fields(R& r) {
        r("Tween", Tween);
        r("Strength", Strength);
        r("Vibrato", Vibrato);
    }
};

// Starts at 0.5 seconds, where the other records start at 0.3.
struct DefaultTweenJump {
    float Duration = 0.5f;
    engine::Ease Ease = engine::Ease::OutQuad;
    float JumpPower = 1;
    template <class R>
    void Fields(R& r) {
        r("Duration", Duration);
        r("Ease", Ease);
        r("JumpPower", JumpPower);
    }
};
