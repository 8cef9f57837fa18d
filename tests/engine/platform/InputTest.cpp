/*
 * Checks the per-frame view of pointer and keys, and the screen size. Injected events wait in a
 * queue until Engine::Step begins a frame; that frame then shows press and release edges, the held
 * state and the positions. Edges last one frame and held state lasts until the release, so each
 * check depends on how many steps came before it.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::ResetForTests(); }
    void TearDown() override { Engine::ResetForTests(); }
};

TEST_F(InputTest, PointerEdgesLastOneFrameAndATapBetweenFramesIsSeenWhole) {
    Input::InjectPointerDown({10, 20});
    EXPECT_FALSE(Input::GetPointerDown());  // not before the next frame
    Engine::Step();
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_FALSE(Input::GetPointerUp());

    Input::InjectPointerMove({30, 40});
    Engine::Step();
    EXPECT_FALSE(Input::GetPointerDown());  // the edge lasted one frame
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(30, 40));
    // The press position stays where the press began, while the current position follows the move.
    EXPECT_EQ(Input::PointerPressPosition(), glm::vec2(10, 20));

    Input::InjectPointerUp({35, 45});
    Engine::Step();
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointer());
    // A step with no new events is enough to clear the release edge.
    Engine::Step();
    EXPECT_FALSE(Input::GetPointerUp());

    // Press and release between the same two frames: both edges in that frame, the events in order.
    Input::InjectPointerDown({100, 200});
    Input::InjectPointerUp({110, 210});
    Engine::Step();
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointerUp());
    // The held state is the one after the last event, so a tap that fits between two frames shows
    // both edges but never reads as held.
    EXPECT_FALSE(Input::GetPointer());
    ASSERT_EQ(Input::PointerEvents().size(), 2u);
    EXPECT_EQ(Input::PointerEvents()[0].kind, PointerEventKind::Down);
    EXPECT_EQ(Input::PointerPressPosition(), glm::vec2(100, 200));
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(110, 210));
}

TEST_F(InputTest, KeysHaveEdgesAndHeldState) {
    Input::InjectKeyDown(KeyCode::Escape);
    Input::InjectKeyDown(KeyCode::A);
    // A is pressed and released before the step while Escape stays down, so one frame covers both
    // a whole tap and a lasting press.
    Input::InjectKeyUp(KeyCode::A);
    Engine::Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));

    Input::InjectKeyDown(KeyCode::Escape);  // auto-repeat while held is not a new press
    Engine::Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::InjectKeyUp(KeyCode::Escape);
    Engine::Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(9999)));  // out of range reads as not pressed

    // Leaves a key held on purpose, to show that an engine reset also clears the input state.
    Input::InjectKeyDown(KeyCode::F1);
    Engine::Step();
    Engine::ResetForTests();
    EXPECT_FALSE(Input::GetKey(KeyCode::F1));
}

TEST_F(InputTest, ScreenSizeDefaultsToPortraitAndResets) {
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    Screen::SetSize(1920, 0);
    // A height of 0 is raised to 1, so code that divides by the height, as for an aspect ratio,
    // never meets zero.
    EXPECT_EQ(Screen::Height(), 1);
    Engine::ResetForTests();
    EXPECT_EQ(Screen::Width(), 1080);
}

}  // namespace
