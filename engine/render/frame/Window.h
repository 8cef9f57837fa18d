#pragma once
// The SDL video side: a portrait window scaled to fit the display, or an offscreen surface for
// headless runs, with its SDL renderer. Owned by Display; nothing else holds it.
#include <glm/vec2.hpp>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace engine {

// OpenGl tries SDL's OpenGL ES 2 renderer, then its desktop OpenGL one (ES 2 is the faster of the
// two on Mesa's software rasterizer), and fails without them; Auto falls back to the software renderer.
enum class RendererKind { Auto, OpenGl, Software };

class Window final {
public:
    // Opens; null with a log line when no video driver works.
    static std::unique_ptr<Window> Open(bool headless, RendererKind kind);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Queries
    bool Headless() const { return headless; }
    bool Software() const { return software; }
    const std::string& RendererName() const { return rendererName; }
    SDL_Renderer* NativeRenderer() const { return renderer; }
    SDL_Texture* FrameTarget();     // the 1080x1920 frame everything draws into; created on demand
    glm::ivec2 OutputSize() const;  // drawable pixels of the window

    // Frame
    void Present();                                 // window: the frame scaled to fit, letterboxed; headless: nothing
    void HandleEvent(const SDL_Event& event);       // input and quit, window mode
    glm::vec2 ToLogical(glm::vec2 windowPx) const;  // window pixels (top-left) to screen px (bottom-left)

private:
    Window() = default;
    bool CreateRenderer(RendererKind kind);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* frame = nullptr;
    bool headless = true;
    bool software = false;
    std::string rendererName;
};

}  // namespace engine
