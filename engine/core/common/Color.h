#pragma once
// Colours are RGBA floats in 0..1. Anything with a colour or an alpha (sprites, texts, images,
// canvas groups) implements these, so tweens can fade and tint it without knowing its type.
#include <glm/vec4.hpp>

namespace engine {

using Color = glm::vec4;

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace Colors

class IAlphaTarget {
public:
    virtual ~IAlphaTarget() = default;
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

class IColorTarget : public IAlphaTarget {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
    float GetAlpha() const override { return GetColor().a; }
    void SetAlpha(float alpha) override {
        Color c = GetColor();
        c.a = alpha;
        SetColor(c);
    }
};

}  // namespace engine
