#pragma once
// The states, parameters and transitions of an animator, built in code and shared (hold it in a shared_ptr).
// The first state added is the default state unless SetDefaultState names another.
// Transitions switch at once (no cross-fade). A transition fires when all of its conditions hold and, when it
// has an exit time, once the state's normalised time has reached it; triggers it tests are consumed.
// Transitions of the current state are checked in the order added, then the any-state transitions
// (which never lead back into the state that is already playing).
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;  // If/IfNot test bools and triggers
    std::string parameter;
    float threshold = 0;  // for Greater, Less, Equals, NotEqual on ints and floats
};

struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalised time of the source state
};

struct AnimatorParameter {
    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;  // bools and triggers: non-zero is set
};

struct AnimatorStateDef {
    std::string name;
    int nameHash = 0;
    std::shared_ptr<const AnimationClip> clip;  // may be null: an empty state of length 0
    float speed = 1;
    std::vector<AnimatorTransition> transitions;
};

class AnimatorController final {
public:
    // Building
    AnimatorController& AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0);
    AnimatorController& AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1);
    AnimatorController& SetDefaultState(const std::string& name);
    AnimatorController& AddTransition(const std::string& from, AnimatorTransition transition);
    AnimatorController& AddAnyStateTransition(AnimatorTransition transition);

    // Queries
    const std::vector<AnimatorParameter>& Parameters() const { return parameters; }
    const std::vector<AnimatorStateDef>& States() const { return states; }
    const std::vector<AnimatorTransition>& AnyStateTransitions() const { return anyState; }
    int DefaultStateIndex() const { return defaultState; }  // -1 when there are no states
    int FindState(int nameHash) const;                      // index or -1
    int FindParameter(int nameHash) const;

private:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransition> anyState;
    int defaultState = -1;
};

}  // namespace engine
