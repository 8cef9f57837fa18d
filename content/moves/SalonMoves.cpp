/*
 * Builds gestures from a press step and a hold step that answers false until its tool is done,
 * then releases. The steps keep tools and targets as engine::Handle and test them on each run,
 * since a gesture spans many frames and either may go away meanwhile. Being separate steps, the
 * press and the first look at the tool fall in different Advance calls.
 */
#include "content/moves/SalonMoves.h"

#include <memory>

#include "content/moves/Finger.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/runtime/Time.h"
#include "stages/hands/HandDraggableObject.h"
#include "stages/makeup/tools/MakeupBrushObject.h"
#include "stages/makeup/tools/MakeupDraggableObject.h"
#include "stages/nails/NailPiece.h"
#include "stages/nails/NailSalonTool.h"

namespace moves {

namespace {

Gesture PressThen(glm::vec2 at, std::function<bool()> hold) {
    Gesture g;
    g.Then([at] {
        Press(at);
        return true;
    });
    return g.Then(std::move(hold), ToolHoldWithin);
}

// Press on the tool, keep the finger under it over `face` while the hand carries it, let go once done.
template <class Tool, class Done>
Gesture HoldOverFace(Tool& tool, engine::Node& face, Done done) {
    engine::Handle<Tool> held(&tool);
    engine::Handle<engine::Node> onto(&face);
    return PressThen(PositionOnScreen(*tool.GetNode()), [held, onto, done] {
        if (!held || !onto || done(*held)) {
            Release();
            return true;
        }
        // Until the hand carries the tool, the finger stays on the pressed point.
        if (held->IsDragged) MoveTo(UnderTool(*onto));
        return false;
    });
}

// A brush that is not dragging counts as finished here, so it must already be dragging when this
// step first runs; ApplyBrush waits for that in a step of its own.
std::function<bool()> BrushOverFace(engine::Handle<MakeupBrushObject> held, engine::Handle<engine::Node> onto) {
    return [held, onto] {
        if (!held || !onto || !held->GetNode()->ActiveInHierarchy() || !held->IsDragging()) {
            Release();
            return true;
        }
        MoveTo(UnderTool(*onto));
        return false;
    };
}

}  // namespace

// With an offset of 100 pixels, a target at (540, 900) puts the finger at (540, 800).
glm::vec2 UnderTool(const engine::Node& target) {
    return PositionOnScreen(target) - glm::vec2(0, HandDraggableObject::FingerOffsetPixels);
}

Gesture RubOnFace(HandDraggableObject& tool, engine::Node& face) {
    return HoldOverFace(tool, face, [](const HandDraggableObject& t) { return t.IsShaking; });
}

Gesture PlaceOnFace(MakeupDraggableObject& piece, engine::Node& face) {
    return HoldOverFace(piece, face, [](const MakeupDraggableObject& p) { return p.IsPlaced; });
}

Gesture CarryBrush(MakeupBrushObject& brush, engine::Node& face) {
    return PressThen(UnderTool(*brush.GetNode()), BrushOverFace(&brush, &face));
}

Gesture ApplyBrush(MakeupBrushObject& brush, engine::Node& face) {
    engine::Handle<MakeupBrushObject> held(&brush);
    // A brush that is gone ends this wait without a release, because the next step finds the same
    // empty handle and releases.
    Gesture g = PressThen(PositionOnScreen(*brush.GetNode()), [held] { return !held || held->IsDragging(); });
    return g.Then(BrushOverFace(held, &face), ToolHoldWithin);
}

Gesture SwipeMakeupBook(float dx) {
    // Shared because each lambda keeps its own copy of what it captures; the last step must read
    // the time the move step wrote.
    auto movedAt = std::make_shared<double>(0);
    Gesture g;
    g.Then([] {
        Press(MakeupSwipeStart);
        return true;
    });
    g.Then([dx, movedAt] {
        MoveTo(MakeupSwipeStart + glm::vec2(dx, 0));
        *movedAt = engine::Time::unscaledTime;
        return true;
    });
    return g.Then([movedAt] {
        // A move at 10.00 is held through frames at 10.02 and 10.04 and let go at 10.06.
        if (engine::Time::unscaledTime - *movedAt < StrokeHold) return false;  // the book reads drags at fixed steps
        Release();
        return true;
    });
}

Gesture UseNailTool(NailSalonTool& tool, engine::Node& hand) {
    engine::Handle<NailSalonTool> held(&tool);
    engine::Handle<engine::Node> onto(&hand);
    return PressThen(ScreenOf(*tool.GetNode()), [held, onto] {
        if (!held || !onto || held->IsUsed()) {
            Release();
            return true;
        }
        if (held->IsDragging) MoveTo(UnderTool(*onto));
        return false;
    });
}

Gesture PlaceNailDesign(NailPiece& piece) {
    engine::Handle<NailPiece> held(&piece);
    return PressThen(ScreenOf(*piece.GetNode()), [held] {
        if (!held || held->IsPlaced()) {
            Release();
            return true;
        }
        // While there is no target the finger stays put. It aims at the target itself, without the
        // UnderTool offset.
        if (held->IsDragging() && held->TargetNode()) MoveTo(PositionOnScreen(*held->TargetNode()));
        return false;
    });
}

}  // namespace moves
