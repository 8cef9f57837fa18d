#pragma once
// The boy's or the girl friend's dressing opened from an environment, held by that environment (the
// prom, the home, the surfboard rental), which listens to the taps and the stage's events and calls
// in: Open focuses on the tapped figure and starts a transition; at its half the environment's scene
// is hidden, the stage is made from its template under the level manager's object, the focus camera
// turned off and the stage activated. Close (the stage's complete button) focuses on the stage and
// starts a second transition; at its half the scene comes back and the environment camera takes over
// (then AtHalfReturn); at its end the stage is destroyed and OnReturned runs.
// One dressing at a time: Open while one is open or a transition runs, and Close while none is open or
// the return runs, do nothing. The holder destroys an open stage with itself (DestroyStage).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"

class EnvironmentBase;

class ExtraDressingHost final {
public:
    ExtraDressingHost();
    ExtraDressingHost(const ExtraDressingHost&) = delete;
    ExtraDressingHost& operator=(const ExtraDressingHost&) = delete;

    // Wiring, set by the holder
    std::string _stageTemplate = "StageBoyDressing";
    engine::Handle<engine::Node> _sceneRoot;       // hidden while the stage shows
    engine::Handle<EnvironmentBase> _environment;  // its focus camera zooms on the figure
    bool _setLocalZero = true;                     // the stage at the level manager's origin
    std::function<void()> AtHalfReturn;            // the scene is back (the prom's step counter)
    std::function<void()> OnReturned;              // the stage is gone: the environment goes on

    // Commands
    bool Open(engine::Node* figure);  // false when a dressing is open or on its way
    bool Close();                     // false when none is open or the return has begun
    void DestroyStage();              // now, without a transition (the holder is going)

    // Queries
    engine::Node* Stage() const { return stage.Get(); }
    bool IsOpen() const { return busy || stage; }

private:
    void OnHalfTransitionIn();
    void OnHalfTransitionOut();
    void OnTransitionOutEnd();
    void Transition(std::function<void()> atHalf, std::function<void()> atEnd);

    engine::Handle<engine::Node> stage;
    bool busy = false;                         // a transition of this host is running
    std::shared_ptr<ExtraDressingHost*> self;  // the transitions' callbacks hold it weakly
};
