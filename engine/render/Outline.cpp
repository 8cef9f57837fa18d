/*
 * Builds a white texture whose alpha is the sprite's alpha grown outward by the outline width.
 * OnEnable links this outline to the node's SpriteRenderer, and OnDisable takes the link away.
 * Build() records the sprite it worked from in builtFor, which ShouldDraw and LateUpdate compare
 * with the renderer's current sprite to spot a stale shape.
 */
#include "engine/render/Outline.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/common/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void Outline::SetOutlineEnabled(bool value) {
    on = value;
    if (on) Build();
}

void Outline::SetWidthPx(int value) {
    // At least 1, so there is always a border to grow into; 0 becomes 1 and 100 becomes 64.
    widthPx = std::clamp(value, 1, 64);
    if (on) Build();
}

void Outline::Refresh() { Build(); }

bool Outline::ShouldDraw() const {
    const SpriteRenderer* sr = target.Get();
    return on && texture && sr && sr->GetSprite().get() == builtFor && IsActiveAndEnabled();
}

void Outline::OnEnable() {
    target = GetComponent<SpriteRenderer>();
    if (!target) {
        Log::Warning("Outline on \"" + GetNode()->Name() + "\" has no SpriteRenderer to outline");
        return;
    }
    target->outline = this;
    if (on) Build();
}

void Outline::LateUpdate() {
    // Compares sprite pointers only, so pixels changed inside the same sprite need a Refresh().
    if (on && target && target->GetSprite().get() != builtFor) Build();
}

void Outline::OnDisable() {
    // Clears the link only while it still points here, so another outline that has taken the
    // renderer over keeps its place.
    if (SpriteRenderer* sr = target.Get(); sr && sr->outline.Get() == this) sr->outline = nullptr;
}

void Outline::Build() {
    // Cleared first, so each early return below leaves no texture and ShouldDraw answers false.
    texture.reset();
    builtFor = nullptr;
    if (!target) target = GetComponent<SpriteRenderer>();
    SpriteRenderer* sr = target.Get();
    if (!sr || !sr->GetSprite() || !sr->GetSprite()->GetTexture()) return;
    const Sprite& sprite = *sr->GetSprite();
    const Texture& src = *sprite.GetTexture();
    glm::vec4 rect = sprite.Rect();
    int sx = static_cast<int>(rect.x), sy = static_cast<int>(rect.y);
    int w = static_cast<int>(rect.z), h = static_cast<int>(rect.w);
    if (w <= 0 || h <= 0) return;
    // A 10 x 8 sprite with a width of 6 gives a 22 x 20 texture.
    int pad = widthPx, ow = w + 2 * pad, oh = h + 2 * pad;
    // Alpha of the sprite, padded, then grown by `pad` pixels: a horizontal pass, then a vertical one.
    std::vector<uint8_t> alpha(static_cast<size_t>(ow) * oh, 0), grown(alpha.size(), 0);
    const auto& px = src.Pixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            alpha[static_cast<size_t>(y + pad) * ow + x + pad] =
                px[(static_cast<size_t>(y + sy) * src.Width() + x + sx) * 4 + 3];
    // Two passes look at 2 * (2 * pad + 1) pixels for each output pixel instead of the square of
    // that window: 26 instead of 169 for a pad of 6. The reach is square, so one opaque pixel
    // grows into a 13 x 13 block.
    for (int y = 0; y < oh; ++y)
        for (int x = 0; x < ow; ++x) {
            uint8_t m = 0;
            for (int k = std::max(0, x - pad); k <= std::min(ow - 1, x + pad); ++k)
                m = std::max(m, alpha[static_cast<size_t>(y) * ow + k]);
            grown[static_cast<size_t>(y) * ow + x] = m;
        }
    // Colour stays white throughout; only the alpha byte carries the shape.
    std::vector<uint8_t> rgba(static_cast<size_t>(ow) * oh * 4, 255);
    for (int y = 0; y < oh; ++y)
        for (int x = 0; x < ow; ++x) {
            uint8_t m = 0;
            for (int k = std::max(0, y - pad); k <= std::min(oh - 1, y + pad); ++k)
                m = std::max(m, grown[static_cast<size_t>(k) * ow + x]);
            rgba[(static_cast<size_t>(y) * ow + x) * 4 + 3] = m;
        }
    texture = Texture::FromRgba(ow, oh, std::move(rgba));
    builtFor = &sprite;
}

}  // namespace engine
