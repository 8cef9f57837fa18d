/*
 * Plays the running environment one gesture at a time. Tick follows the active environment, lets
 * its registered episode move first and falls back on GenericStep when the episode declines. Taps,
 * drags and swipes all end in Move, which logs a line and fills the one shared plan; until that
 * plan is finished, Tick does nothing but advance it, so it has to be called every frame. Moves
 * and new bubbles refresh lastActivity, and once that is IdleLimit old, a Tick without a move
 * answers false and lets the usual player in.
 */
#include "content/autoplay/AutoplayEnvironment.h"

#include <algorithm>
#include <map>

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/common/Log.h"
#include "environments/DraggableObject.h"
#include "environments/EnvironmentBase.h"
#include "environments/InteractionZone.h"
#include "environments/TapInteraction.h"
#include "environments/TapInteractionZone.h"
#include "levelflow/buttons/MinistepContinueButton.h"
#include "levelflow/buttons/NextStageButton.h"
#include "levelflow/helpers/PopupController.h"
#include "levelflow/level/LevelManager.h"
#include "levelflow/level/MiniStepManager.h"

using engine::Node;

namespace {

// Built on first use, so Register works however early it is called.
std::map<eEnvironments, AutoplayEnvironment::Factory>& Registry() {
    static std::map<eEnvironments, AutoplayEnvironment::Factory> registry;
    return registry;
}

}  // namespace

void AutoplayEnvironment::Register(eEnvironments environment, Factory factory) {
    // Affects the next environment that is taken up; one already being played keeps the episode it
    // was given.
    Registry()[environment] = std::move(factory);
}

void AutoplayEnvironment::Say(const std::string& line) { engine::Log::Info("autoplay: " + line); }

void AutoplayEnvironment::Reset() {
    plan.Clear();
    episode.reset();
    current.Reset();
    reported.clear();
    taps.clear();
}

bool AutoplayEnvironment::Tick(double now) {
    auto* level = LevelManager::Instance();
    EnvironmentBase* environment = level ? level->ActiveEnvironment() : nullptr;
    // The sad home's second visit follows its dressing without a stage of its own.
    bool secondVisit =
        level && level->ActiveEnvironmentType == eEnvironments::HomeDepression && level->HomeStageIndex() >= 2;
    if (!environment || (level->ActiveStage != eStages::Environment && !secondVisit) || level->IsLevelCompleted()) {
        if (current) Reset();
        plan.Clear();
        return false;
    }
    // Compares objects, not types, so a second environment of the same type also starts with a
    // fresh episode and empty counts.
    if (current.Get() != environment) {
        Reset();
        current = environment;
        lastActivity = now;
        // An environment without a registration has no episode and is played by the generic moves
        // alone.
        if (auto it = Registry().find(level->ActiveEnvironmentType); it != Registry().end() && it->second)
            episode = it->second();
    }
    if (!plan.Empty()) {  // a gesture in progress: one step per frame
        plan.Advance();
        return true;
    }
    if (ReportBubbles(*environment)) lastActivity = now;
    // A bubble first seen at 100 holds the moves back until 112 if nothing else happens; then they
    // go on although it is still open. If it closes earlier, ReportBubbles empties the list and
    // play resumes at once.
    if (!reported.empty() && now - lastActivity < IdleLimit) return true;  // a bubble is open: read it first
    bool waiting = now - lastActivity < IdleLimit;
    if (now < nextStep) return waiting;
    // Set before anything is tried, so fruitless looks are spaced out as well: after one at 10.0
    // the next comes no sooner than 10.25.
    nextStep = now + StepInterval;
    // Generic taps are left out while the input is locked or a completion is pending; only an
    // episode that knows such a moment may move.
    if (level->IsInputLocked || level->HasPendingCompletion()) {
        if (!episode || !episode->TickLocked(*this, now)) return waiting;
        lastActivity = now;
        progressed = true;
        return true;
    }
    // GenericStep runs only if there is no episode or its Tick returned false, so one step can't
    // begin two moves.
    bool moved = (episode && episode->Tick(*this, *environment, now)) || GenericStep(*environment);
    if (moved) {
        lastActivity = now;
        progressed = true;
    }
    return moved || waiting;
}

bool AutoplayEnvironment::TakeProgress() {
    bool was = progressed;
    progressed = false;
    return was;
}

// What the walk below would report, without walking: bubbles open in few frames, and only in those
// does the walk run (it gives the log its order).
bool AutoplayEnvironment::HasNewBubble(const EnvironmentBase& environment) const {
    // The search covers the whole scene, so bubbles that belong elsewhere are sorted out by their
    // parent.
    for (auto* popup : engine::SceneManager::LiveObjectsOfType<PopupController>())
        if (popup->GetNode()->IsChildOf(environment.GetNode()) && IsNewBubble(*popup)) return true;
    return false;
}

// Not reported yet, and not shrunk away: a shrunk bubble says nothing.
bool AutoplayEnvironment::IsNewBubble(const PopupController& popup) const {
    bool known = std::any_of(reported.begin(), reported.end(),
                             [&popup](const engine::Handle<PopupController>& h) { return h.Get() == &popup; });
    // A bubble still growing from nothing is not new yet; it isn't stored either, so a later frame
    // picks it up at full view.
    return !known && popup.GetNode()->LossyScale().x >= 0.01f;
}

bool AutoplayEnvironment::ReportBubbles(EnvironmentBase& environment) {
    bool seen = false;
    // Forgetting closed bubbles ends the wait in Tick and lets the same bubble be reported again
    // when it reopens.
    std::erase_if(reported,
                  [](const engine::Handle<PopupController>& h) { return !h || !h->GetNode()->ActiveInHierarchy(); });
    if (!HasNewBubble(environment)) return false;
    for (auto* popup : environment.GetNode()->GetComponentsInChildren<PopupController>(false)) {
        if (!IsNewBubble(*popup)) continue;
        reported.emplace_back(popup);
        Say("bubble " + popup->GetNode()->Name());
        seen = progressed = true;
    }
    return seen;
}

namespace {

// A prop is worth choosing while its group is still empty.
bool GroupIsFree(const EnvironmentBase& environment, const DraggableObject& prop) {
    int group = prop.TargetGroupIndex();
    // An index outside the list counts as not free: with three groups only 0, 1 and 2 go on to the
    // lookup.
    if (group < 0 || group >= static_cast<int>(environment.InteractionPositions.size())) return false;
    return !environment.InteractionPositions[static_cast<size_t>(group)].LockedObject;
}

}  // namespace

int AutoplayEnvironment::TapsOf(const Node* node) const {
    for (const auto& [handle, count] : taps)
        if (handle.Get() == node) return count;
    // A node not tapped yet counts 0 and so goes ahead of those already tapped.
    return 0;
}

// The order matters: an open next button, then the mini-step's, then props, and zones only when no
// prop can be chosen. True means that a tap was planned.
bool AutoplayEnvironment::GenericStep(EnvironmentBase& environment) {
    Node* root = environment.GetNode();
    Node* next = environment.NextButton.Get();
    if (!next) next = engine::SceneManager::Find("NextButton");  // an environment that uses a stage's button
    if (next && next->ActiveInHierarchy()) {
        auto* button = next->GetComponent<NextStageButton>();
        if (button && button->IsOpen()) {
            Tap(next);
            return true;
        }
    }
    // The mini-step panel's continue button.
    if (auto* panel = MiniStepManager::Instance())
        if (auto* button = panel->_ministepContinueButton.Get();
            button && button->GetNode()->ActiveInHierarchy() && button->IsOpen()) {
            Tap(button->GetNode());
            return true;
        }
    // The least tapped of what is open now, so that no prop or zone is tapped again while another waits.
    std::vector<Node*> open;
    for (auto* prop : root->GetComponentsInChildren<DraggableObject>(false))
        if (prop->IsChoosable() && GroupIsFree(environment, *prop)) open.push_back(prop->GetNode());
    // Zones and tap props wait while a placeable prop is on offer, so a choice already open is
    // finished first.
    if (open.empty()) {
        for (auto* prop : root->GetComponentsInChildren<TapInteraction>(false))
            if (prop->IsArmed() && prop->SelfCollider->IsLive()) open.push_back(prop->GetNode());
        for (auto* zone : root->GetComponentsInChildren<TapInteractionZone>(false))
            if (zone->IsArmed()) open.push_back(zone->GetNode());
        for (auto* zone : root->GetComponentsInChildren<InteractionZone>(false)) {
            if (!zone->IsArmed()) continue;
            // A zone is worth a tap only if one of its props still has an empty group to go to.
            bool useful = std::any_of(
                zone->_interactionElements.begin(), zone->_interactionElements.end(),
                [&](const engine::Handle<DraggableObject>& prop) { return prop && GroupIsFree(environment, *prop); });
            if (useful) open.push_back(zone->GetNode());
        }
    }
    if (open.empty()) return false;
    // Among equals the first one collected wins: counts of 1, 0 and 0 pick the second node. The
    // list can't be empty here, which the dereference relies on.
    Node* least = *std::min_element(open.begin(), open.end(),
                                    [this](const Node* a, const Node* b) { return TapsOf(a) < TapsOf(b); });
    Tap(least);
    return true;
}

void AutoplayEnvironment::Tap(Node* node) {
    if (!node) return;
    // The count goes up when the tap is planned, whether or not the prop reacts, so an
    // unresponsive one falls behind the others.
    bool counted = false;
    for (auto& [handle, count] : taps)
        if (handle.Get() == node) {
            ++count;
            counted = true;
        }
    if (!counted) taps.emplace_back(node, 1);
    Move("tap " + node->Name(), moves::TapProp(*node));
}

void AutoplayEnvironment::Drag(Node* node, glm::vec2 to, int frames, int holdFrames) {
    if (!node) return;
    Move("drag " + node->Name(), moves::DragProp(*node, to, frames, holdFrames));
}

void AutoplayEnvironment::Press(const std::string& what) { Move(what, moves::TapCentre()); }

void AutoplayEnvironment::Swipe(moves::SwipeDirection direction, int frames) {
    Move(std::string("swipe ") + moves::NameOf(direction), moves::SwipeScreen(direction, frames));
}

void AutoplayEnvironment::Move(const std::string& line, moves::Gesture gesture) {
    // Logged before the gesture begins, so the line stands ahead of whatever its first step sets
    // off.
    Say(line);
    plan.Begin(std::move(gesture));
}
