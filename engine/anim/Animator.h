#pragma once
// Plays an AnimatorController on its node: one state at a time, advanced each frame in Update by
// Time::deltaTime times Speed() times the state's speed. Entering a state (SetController, Play, a transition)
// applies its first pose at once. Events of the playing clip fire once per pass when the playhead reaches
// their time: events at the entry time fire at the first step after entering; a looping clip fires them
// again each loop; a clip that has ended fires nothing more. They go to every enabled behaviour on this node
// that derives from AnimationEventReceiver; an event nobody registered logs a warning once.
// Disabling the animator pauses it where it is; parameters and state are kept.
// Parameters and states are named, or addressed by StringToHash of the name.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"

namespace engine {

struct AnimatorStateInfo {
    int nameHash = 0;          // StringToHash of the state's name; 0 when no state plays
    float normalizedTime = 0;  // whole passes plus the fraction of the current one
    float length = 0;          // seconds of one pass at speed 1
    float speed = 1;           // the state's speed times the animator's
    bool loop = false;
    bool IsName(std::string_view name) const;
};

class Animator final : public Behaviour {
public:
    static int StringToHash(std::string_view name);  // stable across runs

    // Setup
    void SetController(std::shared_ptr<const AnimatorController> value);  // enters the default state
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller; }

    // Parameters; an unknown name logs a warning (once) and changes nothing
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;

    // Playback
    void Play(std::string_view stateName, float normalizedTime = 0);
    void Play(int stateNameHash, float normalizedTime = 0);  // restarts at once; unknown: a warning, no change
    bool HasState(int stateNameHash) const;
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    void Advance(float seconds);  // one step by hand (Update calls it with the frame's time)

protected:
    void Update() override;

private:
    void EnterState(int index, float normalizedTime);
    bool TryTransitions();
    bool ConditionsHold(const std::vector<AnimatorCondition>& conditions) const;
    void ConsumeTriggers(const std::vector<AnimatorCondition>& conditions);
    void FireEvents(float fromTime, float toTime, bool includeFrom);
    void Dispatch(const AnimationEvent& event);
    void SampleCurrent();
    // -1 (warned once) when unknown or of another kind; `name` only makes the warning readable
    int ParamIndex(int id, bool numeric, const char* what, std::string_view name = {}) const;
    void SetParam(int id, bool numeric, const char* what, std::string_view name, float value);
    float GetParam(int id, bool numeric, const char* what, std::string_view name) const;
    void PlayIndex(int index, int hash, std::string_view name, float normalizedTime);
    void WarnOnce(const std::string& key, const std::string& text) const;
    const AnimatorStateDef* Current() const;
    float CurrentLength() const;

    std::shared_ptr<const AnimatorController> controller;
    std::vector<float> params;  // per controller parameter; bools and triggers are 0 or 1
    int current = -1;
    float stateTime = 0;  // seconds since entering the state, at the state's speed
    float speed = 1;
    bool entryPending = false;  // the entry time's events fire at the next step
    unsigned generation = 0;    // rises on every state change, so a step stops firing a left state's events
    mutable std::vector<std::string> warned;
};

}  // namespace engine
