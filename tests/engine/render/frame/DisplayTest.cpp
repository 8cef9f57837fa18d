/*
 * Passes hand-made SDL events to the window and checks what Input reports, then draws one scene
 * with both renderers and compares the pixels. Input shows the events after the next
 * Engine::Step(), so they are handled first and read after a frame. The display is shared by the
 * tests of the process, so the quit request and the renderer kind are put back at the end.
 */
#include <SDL2/SDL.h>

#include "engine/platform/Input.h"
#include "engine/render/frame/Display.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;
using namespace rendertest;

namespace {

// SDL_Event is a union, so the member that belongs to the type is the one to fill. Any type other
// than motion is treated as a left button event.
SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    return e;
}

}  // namespace

TEST_F(RenderTest, SdlEventsFeedInputWithYFlippedAndBackAsEscape) {
    Window* w = Display::Current();
    ASSERT_TRUE(w);
    w->HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    w->HandleEvent(Key(SDL_KEYDOWN, SDLK_AC_BACK));
    w->HandleEvent(Key(SDL_KEYDOWN, SDLK_q));
    w->HandleEvent(Key(SDL_KEYDOWN, SDLK_7));
    Engine::Step();
    EXPECT_TRUE(Input::GetPointerDown());
    // SDL counts y down from the top and Input counts up from the bottom, so 200 becomes 1720.
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(100, 1920 - 200));  // the headless surface is the logical screen
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Q));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Alpha7));
    w->HandleEvent(Mouse(SDL_MOUSEMOTION, 300, 400));
    w->HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 300, 400));
    Engine::Step();
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(300, 1520));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(Display::QuitRequested());
    // Unlike the pointer and keys, the quit request is visible at once, without a frame in
    // between.
    w->HandleEvent(quit);
    EXPECT_TRUE(Display::QuitRequested());
    Display::SetQuitRequested(false);
}

TEST_F(RenderTest, SoftwareRendererDrawsTheSameScene) {
    auto scene = [this] {
        Engine::ResetForTests();
        MakeCamera({0.1f, 0.2f, 0.3f, 1});
        MakeSquare("back", Red, {0, 0, 5});
        MakeSquare("front", Blue, {0.4f, 0, 0}, {1, 1, 1, 0.5f});
        auto* top = MakeSquare("top", Green, {-0.4f, 0.4f, 9});
        top->SetSortingOrder(3);
    };
    // In order, these hit green, which covers the others by its order despite being farthest; half
    // blue over the background; green alone; red alone; and the bare background.
    const std::vector<glm::vec3> probes = {{0, 0, 0}, {0.6f, 0, 0}, {-0.6f, 0.6f, 0}, {-0.2f, -0.2f, 0}, {3, 3, 0}};
    scene();
    std::vector<Color> gl;
    // Read and stored now, because opening the software display replaces the current one.
    for (auto p : probes) gl.push_back(PixelAtWorld(p));
    ASSERT_TRUE(Display::Open(true, RendererKind::Software));
    EXPECT_TRUE(Display::IsSoftware());
    scene();
    for (size_t i = 0; i < probes.size(); ++i) EXPECT_TRUE(Near(PixelAtWorld(probes[i]), gl[i], 0.03f)) << i;
    ASSERT_TRUE(Display::Open(true));
    EXPECT_FALSE(Display::IsSoftware());
    // rfind with position 0 can match only at the start, so this tests for the prefix "opengl".
    EXPECT_EQ(Display::RendererName().rfind("opengl", 0), 0u);
}
