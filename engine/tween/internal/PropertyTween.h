#pragma once
// Engine internal: a tween of one value (float or vector) read and written through a getter and a setter.
// Start values are read when the tween first plays, so a tween queued in a sequence starts from
// wherever the earlier steps left the value.
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Node.h"
#include "engine/tween/internal/TweenCore.h"

namespace engine {

// Reads and writes the value through two functions.
template <class V>
struct FunctionAccess {
    std::function<V()> get;
    std::function<void(V)> set;
    V Get() const { return get ? get() : V{}; }
    void Set(V v) const {
        if (set) set(v);
    }
};

// Reads and writes one vector of a node directly: the common case, kept free of function calls.
struct NodeAccess {
    enum Property { Position, LocalPosition, Scale, LocalEuler };
    Handle<Node> node;
    Property property;
    glm::vec3 Get() const {
        Node* n = node.Get();
        if (!n) return glm::vec3(0);
        switch (property) {
            case Position:
                return n->Position();
            case LocalPosition:
                return n->LocalPosition();
            case Scale:
                return n->LocalScale();
            case LocalEuler:
                return n->LocalEulerAngles();
        }
        return glm::vec3(0);
    }
    void Set(glm::vec3 v) const {
        Node* n = node.Get();
        if (!n) return;
        switch (property) {
            case Position:
                n->SetPosition(v);
                break;
            case LocalPosition:
                n->SetLocalPosition(v);
                break;
            case Scale:
                n->SetLocalScale(v);
                break;
            case LocalEuler:
                n->SetLocalEulerAngles(v);
                break;
        }
    }
};

template <class V, class Access = FunctionAccess<V>>
class PropertyTween final : public TweenCore {
public:
    PropertyTween(Access access, V endValue, double seconds) : access(std::move(access)), given(endValue) {
        duration = seconds;
    }

    void Setup() override {
        if (!startFixed) start = access.Get();
        end = relative ? start + given : given;
        change = end - start;
    }

    void Apply(float eased, int loopIndex, bool) override {
        float k = loopType == LoopType::Incremental ? static_cast<float>(loopIndex) : 0.0f;
        access.Set(start + change * (k + eased));
    }

    bool SetStartValue(const glm::vec4& value, int components) override {
        start = Convert(value, components);
        startFixed = true;
        access.Set(start);
        return true;
    }

    bool MakeFrom() override {
        V current = access.Get();
        start = relative ? current + given : given;
        given = current;
        relative = false;
        startFixed = true;
        access.Set(start);
        return true;
    }

private:
    static V Convert(const glm::vec4& v, int components) {
        if constexpr (std::is_same_v<V, float>) {
            return v.x;
        } else {
            if (components == 1) return V(v.x);
            V out{};
            for (int i = 0; i < V::length(); ++i) out[i] = v[i];
            return out;
        }
    }

    Access access;
    V given;  // the end value, or the change when relative
    V start{};
    V end{};
    V change{};
    bool startFixed = false;
};

}  // namespace engine
