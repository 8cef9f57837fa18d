#pragma once
// The scripted player's moves in an environment, planned from content/moves. Every move prints
// one line: "autoplay: tap <node name>", "autoplay: drag <node name>", "autoplay: swipe <direction>";
// each speech bubble it sees open prints "autoplay: bubble <node name>".
//
// Generic moves, once per StepInterval: the open next button; else a choosable tap-to-place prop whose
// group is still empty; else the least tapped of the armed tap props, tap zones and tap-to-place zones
// that still offer a prop for an empty group. An episode that
// needs more (a mini-game, a swipe, a drag) registers its own moves once, from its content's Register:
//
//   AutoplayEnvironment::Register(eEnvironments::Pub, [] { return std::make_unique<AutoplayPub>(); });
//
// An episode's Tick runs first each step; returning false lets the generic moves try.
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "content/moves/EnvironmentMoves.h"
#include "content/moves/Gesture.h"
#include "engine/core/Handle.h"
#include "framework/config/GameEnums.h"

namespace engine {
class Node;
}
class EnvironmentBase;
class PopupController;
class AutoplayEnvironment;

// One episode's own moves; made fresh for each level of its environment.
class AutoplayEpisode {
public:
    virtual ~AutoplayEpisode() = default;
    // One step; true when it made a move (or wants the generic moves to wait).
    virtual bool Tick(AutoplayEnvironment& player, EnvironmentBase& environment, double now) = 0;
    // A step while the input is locked (a reveal covers the scene); true when it made a move.
    virtual bool TickLocked(AutoplayEnvironment&, double) { return false; }
};

class AutoplayEnvironment final {
public:
    using Factory = std::function<std::unique_ptr<AutoplayEpisode>()>;
    static constexpr double StepInterval = 0.25;  // game seconds between two moves
    static constexpr double IdleLimit = 12;       // game seconds without a move or a new bubble: handed back

    static void Register(eEnvironments environment, Factory factory);  // a second registration replaces the first

    // One frame; true while it is playing the running environment (the usual player waits), which
    // includes waiting up to IdleLimit for the episode to go on.
    bool Tick(double now);
    bool TakeProgress();  // a move or a new bubble since the last call
    void Reset();

    // Moves, for the episodes' own Tick; each prints its line, makes its first step now and takes the
    // next frames' input (see content/moves/EnvironmentMoves.h).
    void Tap(engine::Node* node);
    void Drag(engine::Node* node, glm::vec2 toScreen, int frames = moves::PropDragFrames, int holdFrames = 0);
    void Swipe(moves::SwipeDirection direction, int frames = moves::SwipeFrames);
    void Press(const std::string& what);                         // a tap at the screen's centre
    void Move(const std::string& line, moves::Gesture gesture);  // any other move, with its line
    bool IsBusy() const { return !plan.Empty(); }                // a gesture is still being played

    static void Say(const std::string& line);  // prints "autoplay: <line>": an episode's own report

private:
    bool GenericStep(EnvironmentBase& environment);
    bool ReportBubbles(EnvironmentBase& environment);  // true when a new bubble opened
    bool HasNewBubble(const EnvironmentBase& environment) const;
    bool IsNewBubble(const PopupController& popup) const;
    int TapsOf(const engine::Node* node) const;

    moves::Gesture plan;
    std::unique_ptr<AutoplayEpisode> episode;
    engine::Handle<EnvironmentBase> current;
    std::vector<engine::Handle<PopupController>> reported;
    std::vector<std::pair<engine::Handle<engine::Node>, int>> taps;  // this environment's taps per node
    double nextStep = 0;
    double lastActivity = 0;
    bool progressed = false;
};
