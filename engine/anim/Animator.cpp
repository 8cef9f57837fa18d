/*
 * Runs a state machine whose states play clips on the animator's node. Each step in Advance moves
 * stateTime, fires the events passed on the way, tries transitions and, if none is taken, samples
 * the pose. EnterState is the one way into a state, and it raises generation so that a step
 * interrupted by an event handler can tell that its state was left or restarted. Parameters are
 * floats in params, index for index with the controller's list; conditions read them, and a taken
 * transition clears the triggers it tested.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/common/Log.h"
#include "engine/core/runtime/Time.h"

namespace engine {

namespace {
constexpr int MaxPassesPerStep = 1000;  // a tiny looping clip under a huge step fires at most this many passes
}

int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a
    // Read as unsigned bytes so that characters above 127 hash alike whether or not plain char is
    // signed.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    // The result may be negative; it is an id to compare or search for, not an index.
    return static_cast<int>(h);
}

bool AnimatorStateInfo::IsName(std::string_view name) const { return nameHash == Animator::StringToHash(name); }

void Animator::SetController(std::shared_ptr<const AnimatorController> value) {
    controller = std::move(value);
    params.clear();
    current = -1;
    if (!controller) return;
    for (auto& p : controller->Parameters()) {
        bool numeric = p.type == AnimatorParameterType::Float || p.type == AnimatorParameterType::Int;
        // Bools and triggers are normalised, so a default of 5 becomes 1. One entry is pushed per
        // parameter, which keeps the indexes returned by FindParameter valid for params.
        params.push_back(numeric ? p.defaultValue : (p.defaultValue != 0 ? 1.0f : 0.0f));
    }
    // Without a default state current stays -1, and nothing plays until Play is called.
    if (controller->DefaultStateIndex() >= 0) EnterState(controller->DefaultStateIndex(), 0);
}

// Parameters

void Animator::WarnOnce(const std::string& key, const std::string& text) const {
    if (std::find(warned.begin(), warned.end(), key) != warned.end()) return;
    warned.push_back(key);
    Log::Warning(text);
}

// Only numeric and non-numeric kinds are told apart. An int can be read as a float, and SetTrigger
// works on a bool, which then stays set because ConsumeTriggers resets only real triggers.
int Animator::ParamIndex(int id, bool numeric, const char* what, std::string_view name) const {
    int i = controller ? controller->FindParameter(id) : -1;
    if (i >= 0) {
        auto type = controller->Parameters()[i].type;
        bool isNumeric = type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
        if (isNumeric == numeric) return i;
    }
    std::string label = name.empty() ? "with hash " + std::to_string(id) : "'" + std::string(name) + "'";
    WarnOnce(std::string("param:") + what + std::to_string(id),
             "Animator on '" + GetNode()->Name() + "': no " + what + " parameter " + label);
    return -1;
}

void Animator::SetParam(int id, bool numeric, const char* what, std::string_view name, float value) {
    if (int i = ParamIndex(id, numeric, what, name); i >= 0) params[i] = value;
}

float Animator::GetParam(int id, bool numeric, const char* what, std::string_view name) const {
    int i = ParamIndex(id, numeric, what, name);
    // An unknown parameter reads as 0, so GetBool gives false for it.
    return i >= 0 ? params[i] : 0.0f;
}

void Animator::SetTrigger(std::string_view name) { SetParam(StringToHash(name), false, "trigger", name, 1); }
void Animator::SetTrigger(int id) { SetParam(id, false, "trigger", {}, 1); }
void Animator::ResetTrigger(std::string_view name) { SetParam(StringToHash(name), false, "trigger", name, 0); }
void Animator::ResetTrigger(int id) { SetParam(id, false, "trigger", {}, 0); }
void Animator::SetBool(std::string_view name, bool v) {
    SetParam(StringToHash(name), false, "bool", name, v ? 1.0f : 0.0f);
}
void Animator::SetBool(int id, bool v) { SetParam(id, false, "bool", {}, v ? 1.0f : 0.0f); }
bool Animator::GetBool(std::string_view name) const { return GetParam(StringToHash(name), false, "bool", name) != 0; }
bool Animator::GetBool(int id) const { return GetParam(id, false, "bool", {}) != 0; }
// Integers are stored as floats, which hold whole numbers exactly up to 16777216; 16777217 would
// read back as 16777216. The getters round, so a float parameter of 1.6 reads as 2.
void Animator::SetInteger(std::string_view name, int v) {
    SetParam(StringToHash(name), true, "int", name, static_cast<float>(v));
}
void Animator::SetInteger(int id, int v) { SetParam(id, true, "int", {}, static_cast<float>(v)); }
int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(std::lround(GetParam(StringToHash(name), true, "int", name)));
}
int Animator::GetInteger(int id) const { return static_cast<int>(std::lround(GetParam(id, true, "int", {}))); }
void Animator::SetFloat(std::string_view name, float v) { SetParam(StringToHash(name), true, "float", name, v); }
void Animator::SetFloat(int id, float v) { SetParam(id, true, "float", {}, v); }
float Animator::GetFloat(std::string_view name) const { return GetParam(StringToHash(name), true, "float", name); }
float Animator::GetFloat(int id) const { return GetParam(id, true, "float", {}); }

// Playback

bool Animator::HasState(int stateNameHash) const { return controller && controller->FindState(stateNameHash) >= 0; }

void Animator::Play(std::string_view stateName, float normalizedTime) {
    int hash = StringToHash(stateName);
    PlayIndex(controller ? controller->FindState(hash) : -1, hash, stateName, normalizedTime);
}

void Animator::Play(int stateNameHash, float normalizedTime) {
    PlayIndex(controller ? controller->FindState(stateNameHash) : -1, stateNameHash, {}, normalizedTime);
}

void Animator::PlayIndex(int index, int hash, std::string_view name, float normalizedTime) {
    if (index < 0) {
        std::string label = name.empty() ? "with hash " + std::to_string(hash) : "'" + std::string(name) + "'";
        WarnOnce("state:" + std::to_string(hash), "Animator on '" + GetNode()->Name() + "': no state " + label);
        return;
    }
    // Playing the state that is already current restarts it; there is no check for that case.
    EnterState(index, normalizedTime);
}

// The pointer leads into the controller's state list, so it must not be used after a handler has
// run, since that may have swapped the controller.
const AnimatorStateDef* Animator::Current() const {
    if (!controller || current < 0 || current >= static_cast<int>(controller->States().size())) return nullptr;
    return &controller->States()[current];
}

float Animator::CurrentLength() const {
    auto* s = Current();
    return s && s->clip ? s->clip->Length() : 0.0f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    auto* s = Current();
    if (!s) return info;
    info.nameHash = s->nameHash;
    info.length = CurrentLength();
    info.speed = s->speed * speed;
    info.loop = s->clip && s->clip->IsLooping();
    // With a 2 second clip and stateTime 5 this is 2.5. It passes 1 for clips that do not loop as
    // well, since stateTime is not capped. A state with no length reads 0 until its first step and
    // 1 afterwards.
    info.normalizedTime = info.length > 0 ? stateTime / info.length : (entryPending ? 0.0f : 1.0f);
    return info;
}

void Animator::EnterState(int index, float normalizedTime) {
    current = index;
    ++generation;
    float length = CurrentLength();
    // Converts passes to seconds: 0.25 of a 4 second clip starts at 1. Negative values start at 0,
    // and a state without a clip starts at 0 whatever is passed. current must already be set, as
    // CurrentLength reads it.
    stateTime = std::max(0.0f, normalizedTime) * length;
    entryPending = true;
    SampleCurrent();
}

void Animator::Update() { Advance(Time::deltaTime); }

void Animator::Advance(float seconds) {
    auto* state = Current();
    if (!state) return;
    Handle<Animator> alive(this);
    unsigned gen = generation;
    float from = stateTime;
    bool includeFrom = entryPending;
    // Cleared before events fire; a handler that calls Play sets it again for the new state, and
    // clearing it later would lose that state's entry events.
    entryPending = false;
    // Time never runs backwards: a negative step or speed leaves the playhead where it is. It
    // moves before the events fire, so a handler that asks for the state info sees the end of the
    // step.
    stateTime += std::max(0.0f, seconds * speed * state->speed);
    FireEvents(from, stateTime, includeFrom);
    if (!alive || gen != generation) return;  // an event destroyed the animator or changed the state
    // The new state starts at time 0 and was sampled by EnterState, so the rest of this step is
    // not carried over and at most one transition is taken per step.
    if (TryTransitions()) return;
    SampleCurrent();
}

void Animator::FireEvents(float fromTime, float toTime, bool includeFrom) {
    auto* state = Current();
    if (!state || !state->clip || state->clip->Events().empty()) return;
    std::shared_ptr<const AnimationClip> clip = state->clip;  // kept alive while handlers run
    Handle<Animator> alive(this);
    unsigned gen = generation;
    float length = clip->Length();
    auto fireBetween = [&](float lo, float hi, bool inclusiveLo) {  // clip-local times
        for (auto& e : clip->Events()) {
            // The lower bound is normally left out and the upper one included, so an event where
            // two steps meet fires once. For steps 0 to 0.5 and 0.5 to 1, an event at 0.5 belongs
            // to the first.
            bool after = inclusiveLo ? e.time >= lo : e.time > lo;
            if (!after || e.time > hi) continue;
            Dispatch(e);
            // alive is tested first because generation is a member of the animator and cannot be
            // read once that is gone.
            if (!alive || gen != generation) return false;
        }
        return true;
    };
    if (!clip->IsLooping() || length <= 0) {
        // Both ends are capped at the clip's length. With length 1, a step from 0.9 to 1.2 covers
        // 0.9 to 1, and the next has lo and hi both at 1 and fires nothing. Equal ends still fire
        // on entry, which covers a step of zero time.
        float lo = std::min(fromTime, length), hi = std::min(toTime, length);
        if (hi > lo || includeFrom) fireBetween(lo, hi, includeFrom);
        return;
    }
    // Looping: walk pass by pass; an event at 0 opens every pass after the first.
    int pass = static_cast<int>(std::floor(fromTime / length));
    // With length 2 and a step from 3.5 to 6.5, pass is 1 and lo is 1.5. The loop covers 1.5 to 2,
    // then all of 0 to 2, then 0 to 0.5.
    float lo = fromTime - pass * length;
    bool inclusive = includeFrom || (lo == 0 && fromTime > 0);  // the last step stopped exactly on a pass boundary
    // stateTime has already moved the full step, so events beyond the cap are dropped, not
    // delayed.
    for (int n = 0; n < MaxPassesPerStep; ++n) {
        float passEnd = (pass + 1) * length;
        float hi = std::min(toTime, passEnd) - pass * length;
        if (!fireBetween(lo, hi, inclusive)) return;
        // A step ending exactly on the boundary stops here and leaves the next pass's event at 0
        // to the following step.
        if (toTime <= passEnd) return;
        ++pass;
        lo = 0;
        inclusive = true;
    }
}

void Animator::Dispatch(const AnimationEvent& event) {
    Node* node = GetNode();
    std::vector<Handle<Behaviour>> targets;
    // Targets are gathered as handles first, since a handler may add or remove components and
    // upset a walk over the live list.
    for (auto& c : node->Components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && dynamic_cast<AnimationEventReceiver*>(b))
            targets.emplace_back(b);
    bool received = false;
    for (auto& h : targets) {
        Behaviour* b = h.Get();
        // Checked just before each call, because an earlier handler may have destroyed or disabled
        // this behaviour.
        if (!b || b->IsDestroying() || !b->IsActiveAndEnabled()) continue;
        if (dynamic_cast<AnimationEventReceiver*>(b)->ReceiveAnimationEvent(event)) received = true;
    }
    // One receiver that handles the name is enough to keep this quiet.
    if (!received)
        WarnOnce("event:" + event.functionName,
                 "Animator on '" + node->Name() + "': animation event '" + event.functionName + "' has no receiver");
}

// All conditions must hold, and an empty list holds. An unknown parameter fails the whole list, so
// a misspelt name blocks its transition.
bool Animator::ConditionsHold(const std::vector<AnimatorCondition>& conditions) const {
    for (auto& c : conditions) {
        int i = controller->FindParameter(StringToHash(c.parameter));
        if (i < 0) {
            WarnOnce("cond:" + c.parameter, "Animator on '" + GetNode()->Name() +
                                                "': transition tests unknown parameter '" + c.parameter + "'");
            return false;
        }
        float v = params[i];
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v != 0;
                break;
            case AnimatorConditionMode::IfNot:
                ok = v == 0;
                break;
            case AnimatorConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = v < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                ok = v == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Only triggers named by the transition taken are cleared; others stay set until a later
// transition uses them or ResetTrigger is called.
void Animator::ConsumeTriggers(const std::vector<AnimatorCondition>& conditions) {
    for (auto& c : conditions) {
        int i = controller->FindParameter(StringToHash(c.parameter));
        if (i >= 0 && controller->Parameters()[i].type == AnimatorParameterType::Trigger) params[i] = 0;
    }
}

bool Animator::TryTransitions() {
    auto* state = Current();
    if (!state) return false;
    float length = CurrentLength();
    // A state without length counts as finished, so any exit time up to 1 passes at its first
    // step.
    float normalized = length > 0 ? stateTime / length : 1.0f;
    auto tryOne = [&](const AnimatorTransition& t, bool anyState) {
        int to = controller->FindState(StringToHash(t.to));
        if (to < 0) {
            WarnOnce("to:" + t.to,
                     "Animator on '" + GetNode()->Name() + "': transition to unknown state '" + t.to + "'");
            return false;
        }
        // Otherwise a condition that stays true would restart the state on every step. A state's
        // own transition back to itself is allowed.
        if (anyState && to == current) return false;
        // Whole passes count, so an exit time of 0.75 on a looping clip stays satisfied from then
        // on, for instance at 1.1, and does not wait for 0.75 of each pass.
        if (t.hasExitTime && normalized < t.exitTime) return false;
        if (!t.hasExitTime && t.conditions.empty()) return false;  // would fire every step
        if (!ConditionsHold(t.conditions)) return false;
        ConsumeTriggers(t.conditions);
        EnterState(to, 0);
        return true;
    };
    // The state's own transitions go before the any-state ones, and the first in list order that
    // passes wins.
    for (auto& t : state->transitions)
        if (tryOne(t, false)) return true;
    for (auto& t : controller->AnyStateTransitions())
        if (tryOne(t, true)) return true;
    return false;
}

void Animator::SampleCurrent() {
    auto* state = Current();
    if (!state || !state->clip) return;
    float length = state->clip->Length();
    float t = stateTime;
    // A looping clip of 2 seconds at stateTime 5 is sampled at 1. Without looping the time goes in
    // as it is, and the clip's own clamp holds the last pose.
    if (state->clip->IsLooping() && length > 0) t = std::fmod(stateTime, length);
    state->clip->Sample(*GetNode(), t);
}

}  // namespace engine
