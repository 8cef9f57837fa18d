#pragma once
// Opens the boy's or the girl friend's dressing from an environment and takes the figure back: on the
// tap on the figure it focuses on it and starts a transition; at the transition's half it hides the
// environment's scene, makes the stage from its template under the level manager's object, turns the
// focus camera off and activates the stage. When the stage's complete button is tapped it focuses on
// the stage and starts a second transition; at its half the scene is shown again and the environment
// camera takes over; at its end the stage is destroyed and the environment goes on (OnReturned).
// The worn list goes to the dressed figure: the boy's is saved, the girl friend's is only shown.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"

class EnvironmentBase;
class PromDressedBoy;

class ExtraDressingHost final : public engine::Behaviour {
public:
    enum class Kind { Boy, GirlFriend };

    static inline engine::Event<> OnDressingReturned;  // the stage is gone: the environment goes on

    // Scene wiring
    Kind _kind = Kind::Boy;
    std::string _stageTemplate = "StageBoyDressing";
    engine::Handle<engine::Node> _sceneRoot;       // hidden while the stage shows
    engine::Handle<EnvironmentBase> _environment;  // its focus camera zooms on the figure
    engine::Handle<PromDressedBoy> _dressedBoy;    // the boy's figure
    engine::Handle<engine::Node> _dressedGirl;     // the girl friend's figure: outfit children named like her pieces
    bool _setLocalZero = true;                     // the stage at the level manager's origin
    std::function<void()> OnReturned;              // the environment's own continuation

    // Queries
    engine::Node* Stage() const { return stage.Get(); }
    bool IsOpen() const { return busy || stage; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTap(engine::Node* figure);
    void OnStageCompleted();
    void OnHalfTransitionIn();
    void OnHalfTransitionOut();
    void OnTransitionOutEnd();
    void ShowGirl(const std::vector<std::string>& names);
    void Transition(std::function<void()> atHalf, std::function<void()> atEnd);

    engine::Handle<engine::Node> stage;
    bool busy = false;  // a transition of this host is running
    std::vector<engine::Subscription> listeners;
};
