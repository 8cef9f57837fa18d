/*
 * Draws a frame in a fixed order: cameras with a render texture, then the screen cameras into the
 * window's frame texture, then the overlays, and last the present. Each camera pass gathers
 * sprites and the quads of the world sources into one list, sorts it back to front, projects it
 * and hands it to a RenderContext, which batches the drawing. Registrations, counters and scratch
 * memory sit in one shared state, whose drawing flag keeps one draw from starting inside another.
 * Install ties it to the engine's render phase, and captures draw a new frame before they read
 * pixels.
 */
#include "engine/render/frame/Renderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/common/Log.h"
#include "engine/core/runtime/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Outline.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/frame/Display.h"
#include "engine/render/pixels/ImageIO.h"
#include "engine/render/pixels/RenderTexture.h"

namespace engine {

namespace {

struct Overlay {
    int id;
    int sortOrder;
    std::function<void(RenderContext&)> draw;
};

struct Source {
    int id;
    std::function<void(const Camera&, std::vector<WorldQuad>&)> collect;
};

struct State {
    std::vector<Overlay> overlays;  // kept sorted by sortOrder, then by adding order
    std::vector<Source> sources;
    // Overlays and world sources draw their ids from this one counter, and a reset does not rewind
    // it.
    int nextId = 1;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);  // tokens outliving this state do nothing
    bool installed = false;
    bool frameRequested = false;
    uint64_t framesDrawn = 0;
    int lastQuadCount = 0;
    // Set while RenderFrame or RenderInto draws. A nested draw would switch the render target and
    // clear the scratch quads under the outer one.
    bool drawing = false;
    // Scratch, kept between frames to avoid reallocation.
    std::vector<WorldQuad> quads;
};

State& S() {
    static State s;
    return s;
}

// A plain integer, valid through static destruction: textures compare against it before freeing.
uint64_t generation = 1;

// One thing to draw in a camera pass. A world quad is held as an index into the scratch quads, not
// a pointer, because that vector may move as the collectors add to it; a sprite has -1 there.
struct DrawItem {
    int layer;
    int order;
    float depth;  // distance along the camera's forward; farther draws first
    uint64_t sequence;
    const SpriteRenderer* sprite;  // or null for a world quad
    int quad;
};

SDL_Renderer* NativeRenderer() {
    Window* w = Display::Current();
    return w ? w->NativeRenderer() : nullptr;
}

// A camera's view reduced to what projecting many points needs, computed once per camera pass.
struct Projector {
    explicit Projector(const Camera& cam)
        : position(cam.GetNode()->Position()),
          inverseRotation(glm::inverse(cam.GetNode()->Rotation())),
          orthographic(cam.Orthographic()),
          nearClip(cam.NearClipPlane()),
          size(cam.PixelSize()) {
        float aspect = size.x / std::max(size.y, 1.0f);
        // Half the height seen, in world units: fixed for an orthographic camera, at distance 1
        // for a perspective one. A 60 degree field gives tan(30) = 0.577, so at distance 10 the
        // view reaches 5.77 up and down.
        halfH = orthographic ? cam.OrthographicSize() : std::tan(glm::radians(cam.FieldOfView()) * 0.5f);
        halfW = halfH * aspect;
    }
    glm::vec3 Local(glm::vec3 world) const { return inverseRotation * (world - position); }
    // Same mapping as Camera::WorldToScreenPoint.
    glm::vec3 Screen(glm::vec3 world) const {
        glm::vec3 l = Local(world);
        // The lower bound avoids a division by zero at the eye. Points behind it get meaningless x
        // and y, which Project reports as not visible.
        float scale = orthographic ? 1.0f : 1.0f / std::max(l.z, 1e-6f);
        // With orthographic size 5 on 800x600, a local y of 2.5 gives (2.5 / 5 * 0.5 + 0.5) * 600
        // = 450. The z stays the plain distance along the view, for the near test.
        return {(l.x * scale / halfW * 0.5f + 0.5f) * size.x, (l.y * scale / halfH * 0.5f + 0.5f) * size.y, l.z};
    }
    // In perspective a single corner at or before the near plane hides the whole quad; nothing is
    // cut at that plane. The output is filled either way, so callers must check visible first.
    std::array<glm::vec2, 4> Project(const std::array<glm::vec3, 4>& world, bool& visible) const {
        std::array<glm::vec2, 4> out{};
        visible = true;
        for (int i = 0; i < 4; ++i) {
            glm::vec3 s = Screen(world[i]);
            if (!orthographic && s.z <= nearClip) visible = false;  // behind the eye: would fold over
            out[i] = {s.x, s.y};
        }
        return out;
    }

    glm::vec3 position;
    glm::quat inverseRotation;
    bool orthographic;
    float nearClip;
    glm::vec2 size;
    float halfH = 1, halfW = 1;
};

// The corners of a sprite's quad grown by `grow` world units on each side (outlines).
std::array<glm::vec3, 4> GrownCorners(const SpriteRenderer& sr, float grow) {
    // The sprite must not be null here; DrawCamera lets through only sprites that report
    // themselves visible.
    const Sprite& sprite = *sr.GetSprite();
    glm::vec2 size = sprite.Size();
    // The margin is added before the node's transform, so the node's scale applies to it too. A
    // 2x2 sprite with a centred pivot and grow 0.1 runs from -1.1 to 1.1.
    glm::vec2 lo = -sprite.Pivot() * size - glm::vec2(grow), hi = lo + size + glm::vec2(2 * grow);
    glm::mat4 m = sr.GetNode()->LocalToWorld();
    auto at = [&m](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0, 1)); };
    return {at(lo.x, lo.y), at(hi.x, lo.y), at(hi.x, hi.y), at(lo.x, hi.y)};
}

using ScreenPolygon = std::array<glm::vec2, 4>;  // a mask on screen, counter-clockwise

struct ClipPoint {
    glm::vec2 at;
    glm::vec2 uv;
};

// Positive when b points to the left of a, zero when they are parallel.
float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// The part of a convex polygon inside a counter-clockwise convex quad (Sutherland-Hodgman), with its
// texture coordinates carried along.
std::vector<ClipPoint> ClipToMask(std::vector<ClipPoint> poly, const ScreenPolygon& mask) {
    // Each mask edge cuts what the edges before it left over, and the loop ends early once nothing
    // remains.
    for (size_t e = 0; e < mask.size() && !poly.empty(); ++e) {
        glm::vec2 a = mask[e], edge = mask[(e + 1) % mask.size()] - a;
        // Zero or more means on the edge or to its left, which is the inside only because the mask
        // runs counter-clockwise.
        auto side = [&](glm::vec2 p) { return Cross(edge, p - a); };
        std::vector<ClipPoint> out;
        for (size_t i = 0; i < poly.size(); ++i) {
            const ClipPoint& p = poly[i];
            const ClipPoint& q = poly[(i + 1) % poly.size()];
            float sp = side(p.at), sq = side(q.at);
            if (sp >= 0) out.push_back(p);
            // The side from p to q crosses the edge, so the crossing point joins the outline. With
            // sp = 3 and sq = -1, t is 0.75. The signs differ here, so sp - sq cannot be zero.
            if ((sp >= 0) != (sq >= 0)) {
                float t = sp / (sp - sq);
                out.push_back({p.at + (q.at - p.at) * t, p.uv + (q.uv - p.uv) * t});
            }
        }
        poly = std::move(out);
    }
    return poly;
}

// A quad drawn as is, or (masked) once per mask, clipped to it; with no mask nothing shows.
void DrawQuadMasked(RenderContext& ctx, const Texture* texture, const std::array<glm::vec2, 4>& corners, Color color,
                    glm::vec4 uv, const std::vector<ScreenPolygon>* masks) {
    // A null pointer means the quad is not masked at all, while an empty list means it is masked
    // and no mask is on screen, so the loop below draws nothing.
    if (!masks) {
        ctx.DrawQuad(texture, corners, color, uv);
        return;
    }
    // In the order of the corners: bottom-left, bottom-right, top-right, top-left. A flipped
    // sprite arrives with its minimum and maximum already swapped.
    const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
    for (const ScreenPolygon& mask : *masks) {
        std::vector<ClipPoint> poly;
        for (int i = 0; i < 4; ++i) poly.push_back({corners[i], uvs[i]});
        poly = ClipToMask(std::move(poly), mask);
        // Fewer than three points enclose no area: the quad lies outside this mask.
        if (poly.size() < 3) continue;
        std::vector<glm::vec2> points, coords;
        for (const ClipPoint& p : poly) {
            points.push_back(p.at);
            coords.push_back(p.uv);
        }
        ctx.DrawPolygon(texture, points, coords, color);
    }
}

// The enabled masks the camera sees, on screen.
std::vector<ScreenPolygon> ScreenMasks(const Camera& cam, const Projector& view) {
    std::vector<ScreenPolygon> out;
    for (const SpriteMask* mask : SpriteMask::AllEnabled()) {
        if (!mask->IsActiveAndEnabled() || !cam.CanSee(mask->GetNode()->Layer())) continue;
        bool visible = false;
        ScreenPolygon p = view.Project(mask->WorldCorners(), visible);
        if (!visible) continue;
        // Twice the signed area, from the two triangles that share corner 0: a unit square gives 1
        // + 1 = 2, and -2 when its corners run clockwise.
        float area = Cross(p[1] - p[0], p[2] - p[0]) + Cross(p[2] - p[0], p[3] - p[0]);
        if (std::abs(area) < 1e-6f) continue;  // seen edge-on: covers nothing
        // Swapping corners 1 and 3 reverses the winding and keeps the shape. Left clockwise, the
        // mask would make ClipToMask take the outside for the inside.
        if (area < 0) std::swap(p[1], p[3]);   // mirrored by its node or the camera
        out.push_back(p);
    }
    return out;
}

// Draws the outline first, so the sprite covers all but its rim. Flips swap texture coordinates
// and leave the corners alone, so the shape on screen and its masks are not affected.
void DrawSprite(RenderContext& ctx, const Projector& cam, const SpriteRenderer& sr,
                const std::vector<ScreenPolygon>& masks) {
    const std::vector<ScreenPolygon>* clip =
        sr.MaskInteraction() == SpriteMaskInteraction::VisibleInsideMask ? &masks : nullptr;
    const Sprite& sprite = *sr.GetSprite();
    glm::vec4 uv = sprite.Uv();
    if (sr.FlipX()) std::swap(uv.x, uv.z);
    if (sr.FlipY()) std::swap(uv.y, uv.w);
    if (const Outline* outline = sr.AttachedOutline(); outline && outline->ShouldDraw()) {
        // Texture pixels to sprite units: 2 pixels at 100 pixels per unit grow each side by 0.02.
        float grow = static_cast<float>(outline->WidthPx()) / sprite.PixelsPerUnit();
        bool visible = false;
        auto corners = cam.Project(GrownCorners(sr, grow), visible);
        // The outline has a texture of its own and uses all of it, so its flips start from the
        // full range and not from the sprite's coordinates.
        glm::vec4 ouv{0, 0, 1, 1};
        if (sr.FlipX()) std::swap(ouv.x, ouv.z);
        if (sr.FlipY()) std::swap(ouv.y, ouv.w);
        Color c = outline->OutlineColor();
        // The outline fades together with its sprite.
        c.a *= sr.GetColor().a;
        if (visible) DrawQuadMasked(ctx, outline->OutlineTexture().get(), corners, c, ouv, clip);
    }
    bool visible = false;
    auto corners = cam.Project(sr.WorldCorners(), visible);
    if (visible) DrawQuadMasked(ctx, sprite.GetTexture().get(), corners, sr.GetColor(), uv, clip);
}

void DrawCamera(RenderContext& ctx, const Camera& cam, SDL_Renderer* r) {
    if (cam.ClearFlags() == CameraClearFlags::SolidColor) {
        // The clear goes straight to SDL, past the batches. Quads still waiting from an earlier
        // camera would otherwise be drawn after it and show on top of the background.
        ctx.Flush();
        Color bg = cam.BackgroundColor();
        auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        SDL_SetRenderDrawColor(r, b(bg.r), b(bg.g), b(bg.b), b(bg.a));
        SDL_RenderClear(r);
    }
    auto& s = S();
    std::vector<DrawItem> items;
    const auto& sprites = SpriteRenderer::AllEnabled();
    items.reserve(sprites.size() + s.quads.size());
    float nearClip = cam.NearClipPlane(), farClip = cam.FarClipPlane();
    const Projector view(cam);
    for (const SpriteRenderer* sr : sprites) {
        if (!sr->IsVisible() || !cam.CanSee(sr->GetNode()->Layer())) continue;
        // Depth is taken at the node's position, so a sprite is kept or dropped whole by that one
        // point, however far its corners reach.
        float depth = view.Local(sr->GetNode()->Position()).z;
        if (depth < nearClip || depth > farClip) continue;
        items.push_back(
            {SortingLayers::IndexOf(sr->SortingLayerName()), sr->SortingOrder(), depth, sr->CreationIndex(), sr, -1});
    }
    // The items below index into this scratch list, so it has to stay as it is until the last item
    // is drawn.
    s.quads.clear();
    auto sources = s.sources;  // a collector may remove itself
    for (auto& src : sources) src.collect(cam, s.quads);
    for (size_t i = 0; i < s.quads.size(); ++i) {
        const WorldQuad& q = s.quads[i];
        if (!cam.CanSee(q.layer)) continue;
        // The midpoint of two opposite corners stands for the whole quad in the depth test and the
        // sort.
        glm::vec3 centre = (q.corners[0] + q.corners[2]) * 0.5f;
        float depth = view.Local(centre).z;
        if (depth < nearClip || depth > farClip) continue;
        // The largest sequence puts world quads after sprites of equal layer, order and depth;
        // among themselves the stable sort keeps them as collected.
        items.push_back({q.sortingLayer, q.sortingOrder, depth, UINT64_MAX, nullptr, static_cast<int>(i)});
    }
    // Layer decides first, then order, then depth: layer 0 with order 5 draws before layer 1 with
    // order 0, and within one layer and order, depth 10 draws before depth 4. Sprites level in all
    // three follow their creation index.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.sequence < b.sequence;
    });
    // The masks depend on the camera, so they are projected once per pass and shared by its
    // sprites.
    const std::vector<ScreenPolygon> masks = ScreenMasks(cam, view);
    for (const DrawItem& item : items) {
        if (item.sprite) {
            DrawSprite(ctx, view, *item.sprite, masks);
        } else {
            const WorldQuad& q = s.quads[static_cast<size_t>(item.quad)];
            bool visible = false;
            auto corners = view.Project(q.corners, visible);
            if (visible) ctx.DrawQuad(q.texture, corners, q.color, q.uv);
        }
    }
    ctx.Flush();
}

// Draws every camera that targets `target` (all render texture cameras when null).
void DrawTargetCameras(SDL_Renderer* r, const RenderTexture* only, int& quads) {
    for (Camera* cam : Camera::AllCameras()) {
        const auto& rt = cam->TargetTexture();
        if (!rt || (only && rt.get() != only)) continue;
        SDL_Texture* gpu = rt->AsTexture()->GpuTexture(r);
        if (!gpu) continue;
        // The target is switched before the context exists, because the context's constructor
        // already resets the clip rect on the renderer.
        SDL_SetRenderTarget(r, gpu);
        RenderContext ctx(r, {rt->Width(), rt->Height()});
        DrawCamera(ctx, *cam, r);
        ctx.Flush();
        quads += ctx.QuadCount();
        // The counter rises only at the end of RenderFrame, so the frame being drawn now is one
        // more than it says.
        rt->MarkDrawn(S().framesDrawn + 1);
    }
}

}  // namespace

Subscription Renderer::AddOverlay(int sortOrder, std::function<void(RenderContext&)> draw) {
    Install();
    auto& s = S();
    int id = s.nextId++;
    // The search ends past all equal entries, so a new overlay draws after older ones of its
    // order: adding 10 to 0, 10, 20 gives 0, 10, new 10, 20.
    auto at = std::upper_bound(s.overlays.begin(), s.overlays.end(), sortOrder,
                               [](int order, const Overlay& o) { return order < o.sortOrder; });
    s.overlays.insert(at, Overlay{id, sortOrder, std::move(draw)});
    std::weak_ptr<bool> alive = s.alive;
    // The token holds only a weak pointer and an id. It tests the pointer before calling
    // RemoveOverlay, which would otherwise reach into a destroyed state at exit.
    return Subscription([alive, id] {
        if (alive.lock()) RemoveOverlay(id);
    });
}

void Renderer::RemoveOverlay(int id) {
    std::erase_if(S().overlays, [id](const Overlay& o) { return o.id == id; });
}

Subscription Renderer::AddWorldSource(std::function<void(const Camera&, std::vector<WorldQuad>&)> collect) {
    Install();
    int id = S().nextId++;
    S().sources.push_back({id, std::move(collect)});
    std::weak_ptr<bool> alive = S().alive;
    return Subscription([alive, id] {
        if (alive.lock()) RemoveWorldSource(id);
    });
}

void Renderer::RemoveWorldSource(int id) {
    std::erase_if(S().sources, [id](const Source& o) { return o.id == id; });
}

// Only raises a flag, so several requests before the next render phase give one frame.
void Renderer::RequestFrame() {
    Install();
    S().frameRequested = true;
}

void Renderer::RenderFrame() {
    auto& s = S();
    if (s.drawing) {
        Log::Error("Renderer: a frame was asked for while one is being drawn (from an overlay?); ignored");
        return;
    }
    if (!Display::EnsureOpen()) return;
    Window* window = Display::Current();
    SDL_Renderer* r = window->NativeRenderer();
    SDL_Texture* frame = window->FrameTarget();
    if (!frame) return;
    // Raised after the early returns above, so none of them can leave it set and block later
    // frames.
    s.drawing = true;
    // Lowered before drawing starts, so a request made by an overlay or a collector counts for the
    // next frame.
    s.frameRequested = false;
    int quads = 0;
    // Render textures are filled first, so the screen cameras and overlays can show this frame's
    // content.
    DrawTargetCameras(r, nullptr, quads);

    // The pass above may have left a render texture as the target.
    SDL_SetRenderTarget(r, frame);
    std::vector<Camera*> screenCameras;
    for (Camera* cam : Camera::AllCameras())
        if (!cam->TargetTexture()) screenCameras.push_back(cam);
    if (screenCameras.empty() || screenCameras.front()->ClearFlags() != CameraClearFlags::SolidColor) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);  // the first camera's own clear covers it otherwise
        SDL_RenderClear(r);
    }
    {
        // The context lives only in this block: its destructor sends what still waits and drops a
        // clip rect left pushed, before the frame is presented.
        RenderContext ctx(r, {Screen::Width(), Screen::Height()});
        for (Camera* cam : screenCameras) DrawCamera(ctx, *cam, r);
        auto overlays = s.overlays;  // an overlay may add or remove overlays
        for (auto& o : overlays) {
            // Calling an empty function would throw.
            if (!o.draw) continue;
            o.draw(ctx);
            ctx.Flush();  // the textures it drew may live only as long as its call
        }
        quads += ctx.QuadCount();
    }
    ++s.framesDrawn;
    s.lastQuadCount = quads;
    s.drawing = false;
    window->Present();
    // Leaves the frame texture as the current target, so Finish reads its pixel from there.
    SDL_SetRenderTarget(r, frame);
}

// Waits for the GPU: reading back even one pixel cannot complete until the drawing queued before
// it has. Without an open display there is nothing to wait for.
void Renderer::Finish() {
    SDL_Renderer* r = NativeRenderer();
    if (!r) return;
    uint32_t pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

uint64_t Renderer::FramesDrawn() { return S().framesDrawn; }

int Renderer::LastFrameQuadCount() { return S().lastQuadCount; }

// Returns RGBA bytes, top row first. On failure the result is empty and both sizes stay 0, since
// they are set only once the read has worked.
std::vector<uint8_t> Renderer::ReadPixels(int& width, int& height) {
    width = height = 0;
    RenderFrame();  // a capture always shows the scene as it is now
    Window* window = Display::Current();
    if (!window || !window->FrameTarget()) return {};
    SDL_Renderer* r = window->NativeRenderer();
    SDL_SetRenderTarget(r, window->FrameTarget());
    int w = Screen::Width(), h = Screen::Height();
    // The cast comes first so the product is computed in size_t and a large frame does not
    // overflow int.
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
        Log::Error(std::string("Renderer: cannot read the frame's pixels: ") + SDL_GetError());
        return {};
    }
    width = w;
    height = h;
    return pixels;
}

// Each call draws and reads a whole frame, so for many pixels ReadPixels is far cheaper. Outside
// the frame the result is Colors::Clear.
Color Renderer::ReadPixel(int x, int y) {
    int w = 0, h = 0;
    auto pixels = ReadPixels(w, h);
    if (pixels.empty() || x < 0 || y < 0 || x >= w || y >= h) return Colors::Clear;
    // y counts up from the bottom while the rows run down from the top: at height 600, y = 0 is
    // row 599.
    const uint8_t* p = &pixels[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool Renderer::SaveScreenshot(const std::string& path) {
    int w = 0, h = 0;
    auto rgba = ReadPixels(w, h);
    if (rgba.empty()) {
        Log::Error("Renderer: no frame to save as " + path);
        return false;
    }
    // The file gets three channels; the frame's alpha is left out.
    auto rgb = ImageIO::RgbaToRgb(rgba);
    if (!ImageIO::WritePng(path, rgb.data(), w, h, 3)) return false;
    Log::Info("Renderer: screenshot " + std::to_string(w) + "x" + std::to_string(h) + " saved to " + path);
    return true;
}

// Draws just the cameras that target this texture, then puts the caller's render target back.
// Unlike RenderFrame it returns silently during another draw, and it changes neither the frame
// count nor the last quad count.
void Renderer::RenderInto(RenderTexture& target) {
    auto& s = S();
    if (s.drawing || !Display::EnsureOpen()) return;
    SDL_Renderer* r = NativeRenderer();
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    s.drawing = true;
    int quads = 0;
    DrawTargetCameras(r, &target, quads);
    s.drawing = false;
    SDL_SetRenderTarget(r, previous);
}

void Renderer::Install() {
    auto& s = S();
    if (s.installed) return;
    // Later calls stop here, so every registering function can call Install freely. ResetForTests
    // leaves the flag set, which keeps the hooks from being added twice.
    s.installed = true;
    static const Subscription renderHook = Engine::AddHook(EnginePhase::Render, [] {
        // A window shows every frame; headless draws only when asked, so simulated play stays fast.
        if (Display::Mode() == DisplayMode::Window || S().frameRequested) RenderFrame();
    });
    Engine::AddResetHook([] { ResetForTests(); });
}

// Destroying an SDL renderer also frees its textures, so handles made under the old number must
// not be freed again.
void Renderer::OnDisplayClosed() { ++generation; }

uint64_t Renderer::Generation() { return generation; }

// Tokens from before the reset may still be held. Because nextId keeps counting, such a token
// finds no entry to remove and cannot hit a newer one.
void Renderer::ResetForTests() {
    auto& s = S();
    s.overlays.clear();
    s.sources.clear();
    s.frameRequested = false;
    s.lastQuadCount = 0;
    SortingLayers::Reset();
}

}  // namespace engine
