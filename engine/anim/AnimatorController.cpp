/*
 * Builds an animator's parameters, states and transitions through calls that return the controller
 * for chaining. Names are turned into hashes with Animator::StringToHash, and the finders scan the
 * lists for a hash and give an index or -1. A state has to be added before SetDefaultState or
 * AddTransition names it; otherwise the call logs a warning and changes nothing.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/Animator.h"
#include "engine/core/common/Log.h"

namespace engine {

AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float defaultValue) {
    int hash = Animator::StringToHash(name);
    // Duplicates are judged by hash alone, so two names that share a hash count as the same
    // parameter.
    if (FindParameter(hash) >= 0) {
        Log::Warning("AnimatorController: parameter '" + name + "' added twice; the first is kept");
        return *this;
    }
    parameters.push_back({std::move(name), hash, type, defaultValue});
    return *this;
}

AnimatorController& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                                 float speed) {
    int hash = Animator::StringToHash(name);
    if (FindState(hash) >= 0) {
        Log::Warning("AnimatorController: state '" + name + "' added twice; the first is kept");
        return *this;
    }
    states.push_back({std::move(name), hash, std::move(clip), speed, {}});
    // Holds an index, which stays right because states are only ever appended. A negative value
    // means this is the first state.
    if (defaultState < 0) defaultState = 0;
    return *this;
}

AnimatorController& AnimatorController::SetDefaultState(const std::string& name) {
    int i = FindState(Animator::StringToHash(name));
    if (i < 0)
        Log::Warning("AnimatorController: no state '" + name + "' to make the default");
    else
        defaultState = i;
    return *this;
}

AnimatorController& AnimatorController::AddTransition(const std::string& from, AnimatorTransition transition) {
    int i = FindState(Animator::StringToHash(from));
    if (i < 0) {
        Log::Warning("AnimatorController: no state '" + from + "' for a transition to '" + transition.to + "'");
        return *this;
    }
    // The target name is not checked here, so a transition may point to a state that is added
    // later.
    states[i].transitions.push_back(std::move(transition));
    return *this;
}

AnimatorController& AnimatorController::AddAnyStateTransition(AnimatorTransition transition) {
    anyState.push_back(std::move(transition));
    return *this;
}

int AnimatorController::FindState(int nameHash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == nameHash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(int nameHash) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].nameHash == nameHash) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
