/*
 * Turns taps, drags and swipes in the environments into gestures. Most helpers only work out a
 * start and an end and leave the rest to DragPoint or TapPoint. These points are fixed when the
 * gesture is built, so a prop that moves afterwards is not followed.
 */
#include "content/moves/EnvironmentMoves.h"

#include <algorithm>

#include "content/moves/Finger.h"
#include "engine/core/Node.h"
#include "engine/render/cameras/Camera.h"
#include "engine/ui/RectTransform.h"

namespace moves {

const char* NameOf(SwipeDirection direction) {
    switch (direction) {
        case SwipeDirection::Left:
            return "left";
        case SwipeDirection::Right:
            return "right";
        case SwipeDirection::Up:
            return "up";
        case SwipeDirection::Down:
            return "down";
    }
    // Reached only by a value outside the enum. With no default case, compilers can warn when a
    // new direction is not handled.
    return "?";
}

Gesture TapPoint(glm::vec2 at) {
    Gesture g;
    g.Then([at] {
        Press(at);
        return true;
    });
    return g.Then([at] {
        ReleaseAt(at);
        return true;
    });
}

Gesture TapProp(const engine::Node& node) { return TapPoint(TouchPointOf(node)); }

Gesture TapCentre() { return TapPoint(DesignCentre()); }

// Plays as one press, `frames` moves, `holdFrames` idle steps and a release at `to`. From x 0 to
// 300 in 3 frames, the moves go to 100, 200 and 300.
Gesture DragPoint(glm::vec2 from, glm::vec2 to, int frames, int holdFrames) {
    Gesture g;
    g.Then([from] {
        Press(from);
        return true;
    });
    // At least one move, so that the finger reaches `to` before it is lifted there.
    frames = std::max(frames, 1);
    for (int i = 1; i <= frames; ++i) {
        glm::vec2 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
        g.Then([at] {
            MoveTo(at);
            return true;
        });
    }
    for (int i = 0; i < holdFrames; ++i) g.Then([] { return true; });
    return g.Then([to] {
        ReleaseAt(to);
        return true;
    });
}

Gesture DragProp(const engine::Node& node, glm::vec2 to, int frames, int holdFrames) {
    return DragPoint(TouchPointOf(node), to, frames, holdFrames);
}

Gesture SwipeScreen(SwipeDirection direction, int frames) {
    float reach = engine::Camera::ScreenWidth / 3.0f;
    glm::vec2 delta{0};
    switch (direction) {
        case SwipeDirection::Left:
            delta = {-reach, 0};
            break;
        case SwipeDirection::Right:
            delta = {reach, 0};
            break;
        case SwipeDirection::Up:  // screen y grows upwards
            delta = {0, reach};
            break;
        case SwipeDirection::Down:
            delta = {0, -reach};
            break;
    }
    // Centres the swipe on the screen: with a width of 1080 the reach is 360, from 180 before the
    // centre to 180 past it.
    glm::vec2 from = DesignCentre() - delta / 2.0f;
    return DragPoint(from, from + delta, frames);
}

}  // namespace moves

namespace moves {

// The sign of `dx` gives the direction; the height stays that of the knob.
Gesture SlideKnob(const engine::Node& knob, float dx, int frames) {
    return DragProp(knob, TouchPointOf(knob) + glm::vec2(dx, 0), frames);
}

Gesture LeanJoystick(const engine::Node& stick, int frames, int holdFrames) {
    float radius = 0;
    // Half the stick's width on screen: a width of 120 leans it 60 to the right. Without a
    // RectTransform the radius stays 0 and the finger presses in place.
    if (auto* rect = stick.GetComponent<engine::RectTransform>()) radius = rect->ScreenRect().width / 2;
    return DragProp(stick, TouchPointOf(stick) + glm::vec2(radius, 0), frames, holdFrames);
}

}  // namespace moves
