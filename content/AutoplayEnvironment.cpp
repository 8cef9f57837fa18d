/*
 * Plays the level's active environment with injected taps, drags and swipes. A tick first drains
 * queued gesture steps, one per frame; with none left it lets the environment's scripted episode
 * act at a limited rate and falls back to a generic search for something tappable. Gestures press
 * at once and queue their moves and release, so they finish over the following ticks. New bubbles
 * and successful actions count as activity, which keeps the tick reporting itself busy until the
 * idle limit passes.
 */
#include "content/AutoplayEnvironment.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "environments/DraggableObject.h"
#include "environments/EnvironmentBase.h"
#include "environments/InteractionZone.h"
#include "environments/TapInteraction.h"
#include "environments/TapInteractionZone.h"
#include "levelflow/LevelManager.h"
#include "levelflow/NextStageButton.h"
#include "levelflow/PopupController.h"

using engine::Input;
using engine::Node;

namespace {

std::map<eEnvironments, AutoplayEnvironment::Factory>& Registry() {
    // Built on first use, so registering from another file's static initialiser works whatever the
    // initialisation order.
    static std::map<eEnvironments, AutoplayEnvironment::Factory> registry;
    return registry;
}

const char* DirectionName(AutoplaySwipe direction) {
    switch (direction) {
        case AutoplaySwipe::Left:
            return "left";
        case AutoplaySwipe::Right:
            return "right";
        case AutoplaySwipe::Up:
            return "up";
        case AutoplaySwipe::Down:
            return "down";
    }
    // Reached just by a value outside the enumeration, since the switch names its four directions.
    return "?";
}

}  // namespace

void AutoplayEnvironment::Register(eEnvironments environment, Factory factory) {
    // Registering the same environment again replaces the earlier factory.
    Registry()[environment] = std::move(factory);
}

void AutoplayEnvironment::Say(const std::string& line) { engine::Log::Info("autoplay: " + line); }

// Uses the node's own position, not its collider's centre, so a node to be tapped must have its
// origin on the touchable area.
glm::vec2 AutoplayEnvironment::ScreenPointOf(const Node& node) {
    auto* cam = engine::Camera::Main();
    if (!cam) return {0, 0};
    glm::vec3 s = cam->WorldToScreenPoint(node.Position());
    return {s.x, s.y};
}

// Forgets what belongs to one environment. The progress flag and the timing survive, so progress
// made just before a change can still be collected.
void AutoplayEnvironment::Reset() {
    steps.clear();
    episode.reset();
    current.Reset();
    reported.clear();
}

// The result is true while a gesture runs, an action was taken or the last activity is recent.
// False means there is no environment to play or nothing has happened for the idle limit.
bool AutoplayEnvironment::Tick(double now) {
    auto* level = LevelManager::Instance();
    EnvironmentBase* environment = level ? level->ActiveEnvironment() : nullptr;
    if (!environment || level->ActiveStage != eStages::Environment || level->IsLevelCompleted()) {
        if (current) Reset();
        // If the environment was destroyed, its handle is already empty and the reset above is
        // skipped, so leftover steps are cleared here.
        if (!steps.empty()) steps.clear();
        return false;
    }
    if (current.Get() != environment) {
        Reset();
        current = environment;
        lastActivity = now;
        // An environment with no entry, or with an empty factory, gets no episode and is played by
        // the generic search alone.
        if (auto it = Registry().find(level->ActiveEnvironmentType); it != Registry().end() && it->second)
            episode = it->second();
    }
    if (!steps.empty()) {  // a gesture in progress: one step per frame
        // Moved out and removed before it is called, so the step may queue further steps without
        // disturbing the one that is running.
        auto step = std::move(steps.front());
        steps.pop_front();
        step();
        return true;
    }
    // A bubble appearing restarts the idle clock, so a long dialogue is not mistaken for a
    // standstill.
    if (ReportBubbles(*environment)) lastActivity = now;
    bool waiting = now - lastActivity < IdleLimit;
    // The interval limits how often a new action is looked for; steps already queued ran above
    // without this limit.
    if (now < nextStep) return waiting;
    nextStep = now + StepInterval;
    if (level->IsInputLocked || level->HasPendingCompletion()) return waiting;
    // The generic search runs just when the episode did nothing, so the two do not start gestures
    // in the same tick.
    bool moved = (episode && episode->Tick(*this, *environment, now)) || GenericStep(*environment);
    if (moved) {
        lastActivity = now;
        progressed = true;
    }
    return moved || waiting;
}

// Reads and clears in one go: after some progress the first call returns true and the next returns
// false until something new happens.
bool AutoplayEnvironment::TakeProgress() {
    bool was = progressed;
    progressed = false;
    return was;
}

bool AutoplayEnvironment::ReportBubbles(EnvironmentBase& environment) {
    bool seen = false;
    // Dropping hidden and destroyed bubbles keeps the list short and lets a bubble that is shown
    // again be reported again.
    std::erase_if(reported,
                  [](const engine::Handle<PopupController>& h) { return !h || !h->GetNode()->ActiveInHierarchy(); });
    for (auto* popup : environment.GetNode()->GetComponentsInChildren<PopupController>(false)) {
        bool known = std::any_of(reported.begin(), reported.end(),
                                 [popup](const engine::Handle<PopupController>& h) { return h.Get() == popup; });
        if (known) continue;
        reported.emplace_back(popup);
        Say("bubble " + popup->GetNode()->Name());
        seen = progressed = true;
    }
    return seen;
}

// Does the first thing possible and stops: an open next button, then a choosable prop, an armed
// tap prop, an armed tap zone, an armed interaction zone. The button comes first so that a
// finished stage is left before more props are touched.
bool AutoplayEnvironment::GenericStep(EnvironmentBase& environment) {
    Node* root = environment.GetNode();
    if (Node* next = environment.NextButton.Get(); next && next->ActiveInHierarchy()) {
        auto* button = next->GetComponent<NextStageButton>();
        if (button && button->IsOpen()) {
            Tap(next);
            return true;
        }
    }
    for (auto* prop : root->GetComponentsInChildren<DraggableObject>(false))
        if (prop->IsChoosable()) {
            // Choosable draggable props are tapped here; dragging them is left to the episodes.
            Tap(prop->GetNode());
            return true;
        }
    for (auto* prop : root->GetComponentsInChildren<TapInteraction>(false))
        if (prop->IsArmed() && prop->SelfCollider->IsLive()) {
            Tap(prop->GetNode());
            return true;
        }
    for (auto* zone : root->GetComponentsInChildren<TapInteractionZone>(false))
        if (zone->IsArmed()) {
            Tap(zone->GetNode());
            return true;
        }
    for (auto* zone : root->GetComponentsInChildren<InteractionZone>(false))
        if (zone->IsArmed()) {
            Tap(zone->GetNode());
            return true;
        }
    return false;
}

void AutoplayEnvironment::Tap(Node* node) {
    if (!node) return;
    Say("tap " + node->Name());
    engine::Handle<Node> target(node);
    glm::vec2 at = ScreenPointOf(*node);
    Input::InjectPointerMove(at);
    Input::InjectPointerDown(at);
    // The release waits for a later tick, so the press is visible to the game for at least one
    // frame.
    steps.push_back([at] { Input::InjectPointerUp(at); });
}

// Presses now, then queues the moves and the release, so it takes frames + 1 further ticks.
void AutoplayEnvironment::Drag(Node* node, glm::vec2 to, int frames) {
    if (!node) return;
    Say("drag " + node->Name());
    glm::vec2 from = ScreenPointOf(*node);
    Input::InjectPointerMove(from);
    Input::InjectPointerDown(from);
    // At least one move is queued, so the pointer reaches the end point before it is released.
    frames = std::max(frames, 1);
    for (int i = 1; i <= frames; ++i) {
        // Even steps that end exactly on the target: from x 0 to 100 in 4 frames gives 25, 50, 75
        // and 100.
        glm::vec2 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
        steps.push_back([at] { Input::InjectPointerMove(at); });
    }
    steps.push_back([to] { Input::InjectPointerUp(to); });
}

void AutoplayEnvironment::Swipe(AutoplaySwipe direction, int frames) {
    Say(std::string("swipe ") + DirectionName(direction));
    glm::vec2 centre{engine::Camera::ScreenWidth / 2.0f, engine::Camera::ScreenHeight / 2.0f};
    // A third of the screen's width, used for vertical swipes as well.
    float reach = engine::Camera::ScreenWidth / 3.0f;
    glm::vec2 delta{0};
    switch (direction) {
        case AutoplaySwipe::Left:
            delta = {-reach, 0};
            break;
        case AutoplaySwipe::Right:
            delta = {reach, 0};
            break;
        case AutoplaySwipe::Up:
            delta = {0, -reach};
            break;
        case AutoplaySwipe::Down:
            delta = {0, reach};
            break;
    }
    // Starting half the distance back centres the swipe on the screen. On a 1200 pixel wide screen
    // a left swipe has a reach of 400 and runs from x 800 to x 400.
    glm::vec2 from = centre - delta / 2.0f;
    Input::InjectPointerMove(from);
    Input::InjectPointerDown(from);
    frames = std::max(frames, 1);
    for (int i = 1; i <= frames; ++i) {
        glm::vec2 at = from + delta * (static_cast<float>(i) / static_cast<float>(frames));
        steps.push_back([at] { Input::InjectPointerMove(at); });
    }
    glm::vec2 end = from + delta;
    steps.push_back([end] { Input::InjectPointerUp(end); });
}
