#pragma once
// Draws the frame: for each enabled camera (lowest depth first) the world sprites it sees, sorted
// by sorting layer, order, then depth (farther first); then the overlays (UI), lowest sort order first.
// In a window a frame is drawn every engine frame; headless, only when something captures it
// (a pixel read, a screenshot, a render texture read, RequestFrame). The same code draws both.
// Opens a headless display on first need when none was opened.
#include <array>
#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/common/Color.h"
#include "engine/render/frame/RenderContext.h"
#include "engine/render/pixels/Texture.h"

namespace engine {

class Camera;
class RenderTexture;

// A quad in world space from a world source (particles), sorted with the sprites.
struct WorldQuad {
    const Texture* texture = nullptr;    // null: solid colour
    std::array<glm::vec3, 4> corners{};  // bl, br, tr, tl in world space
    Color color{1, 1, 1, 1};
    glm::vec4 uv{0, 0, 1, 1};  // as RenderContext::DrawQuad
    int sortingLayer = 0;      // SortingLayers::IndexOf
    int sortingOrder = 0;
    int layer = 0;  // node layer, for culling masks
};

class Renderer final {
public:
    // Overlays: drawn after the world of each screen camera pass, once per frame, lowest sortOrder first,
    // until the token goes (or a reset drops them all).
    [[nodiscard]] static Subscription AddOverlay(int sortOrder, std::function<void(RenderContext&)> draw);
    // World sources add quads each time a camera draws, until the token goes.
    [[nodiscard]] static Subscription AddWorldSource(
        std::function<void(const Camera&, std::vector<WorldQuad>&)> collect);

    // Frames
    static void RequestFrame();  // headless: draw one at the next render phase
    static void RenderFrame();   // draws the frame now (window: also presents)
    static void Finish();        // waits until the GPU finished the frame (a 1-pixel read)
    static uint64_t FramesDrawn();
    static int LastFrameQuadCount();  // world and overlay quads of the last frame

    // Capture
    // Each capture draws a fresh frame first, so it shows the scene as it is at the call.
    static std::vector<uint8_t> ReadPixels(int& width, int& height);  // RGBA, top row first, Screen's size
    static Color ReadPixel(int x, int y);                             // screen px, bottom-left origin
    static bool SaveScreenshot(const std::string& path);  // Screen-sized (1080x1920) RGB PNG, written atomically
    static void RenderInto(RenderTexture& target);        // draws the cameras targeting it

    // Setup (Display calls these)
    static void Install();          // registers the render phase hook and the reset hook; idempotent
    static void OnDisplayClosed();  // GPU copies made so far are forgotten (SDL freed them)
    static uint64_t Generation();   // bumps whenever a renderer closes
    static void ResetForTests();    // drops overlays, world sources, the sorting layer order, a pending request

private:
    static void RemoveOverlay(int id);
    static void RemoveWorldSource(int id);
};

}  // namespace engine
