/*
 * Opens an SDL window with a renderer, hands out a Screen-sized texture to draw into, and copies
 * that texture to the window. Open makes the window and has CreateRenderer pick a driver, moving
 * from OpenGL to software unless OpenGL was demanded. FrameTarget must have made the texture
 * before Present has something to show. Present and ToLogical share FitRect, so a click maps to
 * the spot drawn under it. HandleEvent turns SDL events into Input, Application and Display calls.
 */
#include "engine/render/frame/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/common/Log.h"
#include "engine/core/runtime/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/frame/Display.h"
#include "engine/render/frame/Renderer.h"

namespace engine {

namespace {

// The three range cases add an offset to the first code of a run, so KeyCode must keep its
// letters, digits and F1 to F12 consecutive and in this order. SDLK_c, for example, is 2 past
// SDLK_a and gives KeyCode::A + 2. Unmapped keys give None, which HandleEvent drops.
KeyCode ToKeyCode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;  // the Android back button reads as Escape
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        default:
            return KeyCode::None;
    }
}

// The frame's place in the window: scaled to fit, centred, letterboxed.
SDL_Rect FitRect(int outW, int outH) {
    // The smaller ratio wins so that both sides fit. A 1080x1920 screen in a 1920x1080 output
    // gives min(1.78, 0.5625), so the rect is 607x1080 at x 656, y 0, with bars left and right.
    float scale = std::min(static_cast<float>(outW) / Screen::Width(), static_cast<float>(outH) / Screen::Height());
    int w = static_cast<int>(Screen::Width() * scale), h = static_cast<int>(Screen::Height() * scale);
    return {(outW - w) / 2, (outH - h) / 2, w, h};
}

}  // namespace

// On each failing path the unique_ptr runs the destructor, which releases whatever was already
// made, so a caller gets either a window with a working renderer or null.
std::unique_ptr<Window> Window::Open(bool headless, RendererKind kind) {
    auto w = std::unique_ptr<Window>(new Window());
    // Set before CreateRenderer runs, which reads it to decide on vsync.
    w->headless = headless;
    int width = Screen::Width(), height = Screen::Height();
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (!headless) {
        // Portrait, scaled to fit the usable part of the display.
        SDL_Rect usable{0, 0, width, height};
        SDL_GetDisplayUsableBounds(0, &usable);
        // The 1.0 cap keeps the window from growing past the screen size. With 1920x1040 usable
        // and a 1080x1920 screen the height decides: 1040 * 0.9 / 1920 = 0.4875, so about 526x936.
        float scale = std::min({1.0f, usable.w * 0.95f / width, usable.h * 0.9f / height});
        width = std::max(1, static_cast<int>(width * scale));
        height = std::max(1, static_cast<int>(height * scale));
        flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    }
    // OpenGL first (EGL headless); SDL's software renderer on a plain window when that fails.
    if (kind != RendererKind::Software) {
        w->window = SDL_CreateWindow("Game", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     flags | SDL_WINDOW_OPENGL);
        if (!w->window)
            Log::Warning(std::string("Window: no OpenGL surface (") + SDL_GetError() + ")");
        else if (!w->CreateRenderer(kind)) {
            // The window carries the OpenGL flag, so it is dropped here and the fallback below
            // makes a plain one. The null pointer is also what tells the next checks that OpenGL
            // failed.
            SDL_DestroyWindow(w->window);
            w->window = nullptr;
        }
        if (!w->window && kind == RendererKind::OpenGl) {
            Log::Error("Window: OpenGL was asked for and is unavailable");
            return nullptr;
        }
        if (!w->window) Log::Warning("Window: falling back to SDL's software renderer");
    }
    // Reached with no window either because Software was asked for or because Auto could not get
    // OpenGL.
    if (!w->window) {
        w->window = SDL_CreateWindow("Game", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
        if (!w->window) {
            Log::Error(std::string("Window: cannot create a window: ") + SDL_GetError());
            return nullptr;
        }
        if (!w->CreateRenderer(RendererKind::Software)) return nullptr;
    }
    if (!headless) SDL_ShowWindow(w->window);
    return w;
}

// Needs window and headless to be set already. On success renderer, rendererName and software
// describe the driver in use; on failure renderer stays null.
bool Window::CreateRenderer(RendererKind kind) {
    auto tryDriver = [this](const char* driver) {
        // Override priority makes this choice win over a driver set through the environment.
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, driver, SDL_HINT_OVERRIDE);
        // FrameTarget draws into a texture, so the renderer must support render targets.
        Uint32 flags = SDL_RENDERER_TARGETTEXTURE;
        if (!headless) flags |= SDL_RENDERER_PRESENTVSYNC;  // 60 frames a second on a usual display
        flags |= std::string(driver) == "software" ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
        renderer = SDL_CreateRenderer(window, -1, flags);
        if (!renderer) return false;
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        // The name is read back from the renderer because the hint is only a preference and SDL
        // may settle on another driver.
        rendererName = info.name ? info.name : driver;
        software = rendererName == "software";
        return true;
    };
    if (kind == RendererKind::Software) {
        if (!tryDriver("software")) {
            Log::Error(std::string("Window: cannot create any renderer: ") + SDL_GetError());
            return false;
        }
    } else {
        for (const char* driver : {"opengles2", "opengl"}) {
            if (tryDriver(driver)) break;
            Log::Warning(std::string("Window: the ") + driver + " renderer is unavailable: " + SDL_GetError());
        }
        if (!renderer) return false;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    Log::Info("Window: " + std::string(headless ? "headless" : "window") + " with the " + rendererName + " renderer");
    return true;
}

// The renderer goes before the window it draws to. Either may be null when Open gave up halfway.
Window::~Window() {
    if (renderer) SDL_DestroyRenderer(renderer);  // frees every texture made on it, the frame included
    if (window) SDL_DestroyWindow(window);
}

// The texture is reused until Screen changes size, then replaced, so fetch it again for each frame
// instead of keeping the pointer. After a failure it is null and the next call tries again.
SDL_Texture* Window::FrameTarget() {
    if (frame) {
        int w = 0, h = 0;
        SDL_QueryTexture(frame, nullptr, nullptr, &w, &h);
        if (w == Screen::Width() && h == Screen::Height()) return frame;
        SDL_DestroyTexture(frame);
        frame = nullptr;
    }
    frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, Screen::Width(),
                              Screen::Height());
    if (!frame)
        Log::Error(std::string("Window: cannot create the frame target: ") + SDL_GetError());
    else
        SDL_SetTextureScaleMode(frame, SDL_ScaleModeLinear);  // smooth when scaled to fit the window
    return frame;
}

glm::ivec2 Window::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return {w, h};
}

// Leaves the window as the render target, so code that draws the next frame has to select the
// frame texture again.
void Window::Present() {
    if (headless || !frame) return;
    // Without this the clear below would wipe the frame itself instead of the window.
    SDL_SetRenderTarget(renderer, nullptr);
    // Black fills the bars that the fitted frame leaves uncovered.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    glm::ivec2 out = OutputSize();
    SDL_Rect dst = FitRect(out.x, out.y);
    SDL_RenderCopy(renderer, frame, nullptr, &dst);
    SDL_RenderPresent(renderer);
}

// Undoes Present's scaling, then flips y. With a 540x960 window, a 1080x1920 output and a
// 1080x1920 screen, point (270, 240) becomes pixel (540, 480) and then (540, 1440). Points on the
// bars are not clamped and come out negative or beyond the screen size.
glm::vec2 Window::ToLogical(glm::vec2 windowPx) const {
    // Mouse coordinates come in window points; the renderer may have more pixels (high DPI).
    int winW = 1, winH = 1;
    SDL_GetWindowSize(window, &winW, &winH);
    glm::ivec2 out = OutputSize();
    glm::vec2 px = windowPx * glm::vec2(static_cast<float>(out.x) / std::max(winW, 1),
                                        static_cast<float>(out.y) / std::max(winH, 1));
    SDL_Rect fit = FitRect(out.x, out.y);
    // The lower bound of 1 avoids dividing by zero when the fitted rect has shrunk to nothing.
    float sx = static_cast<float>(Screen::Width()) / std::max(fit.w, 1);
    float sy = static_cast<float>(Screen::Height()) / std::max(fit.h, 1);
    float x = (px.x - fit.x) * sx;
    float yFromTop = (px.y - fit.y) * sy;
    return {x, Screen::Height() - yFromTop};  // bottom-left origin
}

void Window::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            Display::SetQuitRequested(true);
            Application::Quit();  // closing the window: listeners save before anything is torn down
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            Application::Pause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            Application::Pause(false);
            break;
        case SDL_WINDOWEVENT:
            // Being minimized or hidden pauses the game just as going to the background does on a
            // phone.
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
                Application::Pause(true);
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                Application::Pause(false);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) Input::InjectPointerDown(ToLogical({e.button.x, e.button.y}));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) Input::InjectPointerUp(ToLogical({e.button.x, e.button.y}));
            break;
        case SDL_MOUSEMOTION:
            // Moves are passed on whether or not a button is held.
            Input::InjectPointerMove(ToLogical({e.motion.x, e.motion.y}));
            break;
        case SDL_KEYDOWN:
            // Auto-repeat is dropped, so holding a key gives a single key down until it is
            // released.
            if (!e.key.repeat)
                if (KeyCode k = ToKeyCode(e.key.keysym.sym); k != KeyCode::None) Input::InjectKeyDown(k);
            break;
        case SDL_KEYUP:
            if (KeyCode k = ToKeyCode(e.key.keysym.sym); k != KeyCode::None) Input::InjectKeyUp(k);
            break;
        default:
            break;
    }
}

}  // namespace engine
