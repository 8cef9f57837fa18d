#pragma once
// A curve of (time, value) keys, evaluated linearly between keys and held flat outside them.
#include <glm/vec2.hpp>
#include <vector>

struct AnimationCurve {
    std::vector<glm::vec2> Keys;  // (time, value), in rising time

    float Evaluate(float time) const {
        if (Keys.empty()) return 0;
        if (time <= Keys.front().x) return Keys.front().y;
        for (size_t i = 1; i < Keys.size(); ++i) {
            if (time <= Keys[i].x) {
                const glm::vec2 a = Keys[i - 1], b = Keys[i];
                float span = b.x - a.x;
                return span <= 0 ? b.y : a.y + (b.y - a.y) * (time - a.x) / span;
            }
        }
        return Keys.back().y;
    }
    float LastKeyTime() const { return Keys.empty() ? 0 : Keys.back().x; }
    template <class R>
    void Fields(R& r) {
        r("Keys", Keys);
    }
};
