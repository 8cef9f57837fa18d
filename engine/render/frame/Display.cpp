#include "engine/render/frame/Display.h"

#include <SDL2/SDL.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/common/Log.h"
#include "engine/render/frame/Renderer.h"

namespace engine {

namespace {

struct State {
    std::unique_ptr<Window> window;
    bool quitRequested = false;
    bool glPinned = false;  // one extra load of the GL library, so closing a window never unloads it
};

// Never destroyed: at exit the video driver is left to the OS. Tearing it down from a static
// destructor would race the other statics that hold textures, and would unload the GL driver while
// its allocations are still counted as live.
State& S() {
    static State& s = *new State;
    return s;
}

bool EnvSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

bool OpenVideo(bool headless, RendererKind kind) {
    // The video driver is chosen here, in code, so nothing in the environment has to be set up.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, headless ? "offscreen" : "",
                            headless ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // touch and mouse are one pointer
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Reopening on the same driver keeps SDL video (and the GL driver) loaded: unloading Mesa and
    // loading it again costs time and strands its allocations.
    const char* current = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
    if (current && headless != (std::string(current) == "offscreen")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        S().glPinned = false;
    }
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Display: SDL video cannot start: ") + SDL_GetError());
        return false;
    }
    if (!S().glPinned && kind != RendererKind::Software) S().glPinned = SDL_GL_LoadLibrary(nullptr) == 0;
    S().window = Window::Open(headless, kind);
    return S().window != nullptr;
}

}  // namespace

bool Display::HasPhysicalDisplay() { return EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY"); }

bool Display::Open(bool headless, RendererKind kind) {
    Close();
    if (!headless && !HasPhysicalDisplay()) {
        Log::Info("Display: no display found; running headless");
        headless = true;
    }
    if (!OpenVideo(headless, kind)) {
        if (headless) return false;
        Log::Warning("Display: the window cannot open; running headless");
        if (!OpenVideo(true, kind)) return false;
    }
    Renderer::Install();
    // Before input applies its queue at frame start, so this frame sees the events.
    static const Subscription pumpHook = Engine::AddHook(
        EnginePhase::FrameStart, [] { PumpEvents(); }, INT_MIN + 1);
    return true;
}

bool Display::EnsureOpen() { return IsOpen() || Open(true); }

void Display::Close() {
    if (!S().window) return;
    S().window.reset();
    Renderer::OnDisplayClosed();
}

DisplayMode Display::Mode() {
    if (!S().window) return DisplayMode::Closed;
    return S().window->Headless() ? DisplayMode::Headless : DisplayMode::Window;
}

bool Display::IsSoftware() { return S().window && S().window->Software(); }

std::string Display::RendererName() { return S().window ? S().window->RendererName() : std::string(); }

Window* Display::Current() { return S().window.get(); }

bool Display::QuitRequested() { return S().quitRequested; }

void Display::SetQuitRequested(bool value) { S().quitRequested = value; }

void Display::PumpEvents() {
    Window* w = S().window.get();
    if (!w) return;
    SDL_Event e;
    if (w->Headless()) {
        // No input arrives headless, but SIGINT and SIGTERM do: SDL turns them into SDL_QUIT.
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) S().quitRequested = true;
        return;
    }
    while (SDL_PollEvent(&e)) w->HandleEvent(e);
}

}  // namespace engine
