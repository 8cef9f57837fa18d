#pragma once
// Opens the video output: a window when a display exists, else headless (SDL's offscreen driver
// with an OpenGL renderer over EGL, which Mesa's software rasterizer serves without a GPU), falling
// back to SDL's software renderer with a log line. In window mode the SDL event pump feeds
// engine::Input each frame (mouse and touch as one pointer, y flipped to a bottom-left origin).
#include <string>

#include "engine/render/frame/Window.h"

namespace engine {

enum class DisplayMode { Closed, Window, Headless };

class Display final {
public:
    // Lifetime
    static bool Open(bool headless, RendererKind kind = RendererKind::Auto);  // reopens when already open
    static bool EnsureOpen();                                                 // opens headless when nothing is open yet
    static void Close();

    // Queries
    static DisplayMode Mode();
    static bool IsOpen() { return Mode() != DisplayMode::Closed; }
    static bool IsHeadless() { return Mode() == DisplayMode::Headless; }
    static bool IsSoftware();           // the software fallback is drawing
    static std::string RendererName();  // "opengl", "opengles2", "software" or ""
    static bool HasPhysicalDisplay();   // a window could be opened (DISPLAY / WAYLAND_DISPLAY set)
    static Window* Current();           // null when closed

    // Events
    static bool QuitRequested();  // the window was closed, or SIGINT or SIGTERM arrived (also headless)
    static void SetQuitRequested(bool value);
    static void PumpEvents();  // run by the engine at frame start; headless, only the quit request is read
};

}  // namespace engine
