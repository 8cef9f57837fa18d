#pragma once
// Engine internal: a tween that moves no value. It is a delayed call (its function runs when it completes,
// before OnComplete) or, without a function, a plain wait.
#include <functional>

#include "engine/tween/internal/TweenCore.h"

namespace engine {

class CallbackTween final : public TweenCore {
public:
    CallbackTween(double seconds, std::function<void()> fn) : fn(std::move(fn)) {
        duration = seconds;
        ease = Ease::Linear;
    }
    void Apply(float, int, bool) override {}
    void Finish() override {
        if (fn) {
            auto copy = fn;
            copy();
        }
    }

private:
    std::function<void()> fn;
};

}  // namespace engine
