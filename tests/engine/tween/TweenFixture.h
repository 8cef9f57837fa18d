#pragma once
// Shared by the tween tests: a clean engine per test, and a component with a colour to fade.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/common/Color.h"
#include "engine/core/common/Log.h"
#include "engine/core/runtime/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::ResetForTests();
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }
    void TearDown() override {
        engine::Engine::ResetForTests();
        engine::Log::SetEcho(true);
    }

    // A linear tween of a plain float from its current value to `end`.
    engine::Tween FloatTo(float& value, float end, float seconds) {
        return engine::Tween::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, seconds)
            .SetEase(engine::Ease::Linear);
    }
};

// Stands in for a sprite or image: something with a colour, counted when written.
class Swatch : public engine::Component, public engine::IColorTarget {
public:
    engine::Color GetColor() const override { return color; }
    void SetColor(engine::Color c) override {
        color = c;
        ++writes;
    }
    engine::Color color{1, 1, 1, 1};
    static inline int writes = 0;
};
