#pragma once
// One page pair of the makeup book and the tools on it. The stage drives it directly (the calls are not
// engine callbacks, so they also reach a disabled component): InitColors when the turn starts; when the
// turn ends on an open pair, ActivateSubstageObjects at once and ActivateSubstage(false) 0.25 s later;
// CompleteSubstage when a swipe leaves the pair. Item controllers get their place in the list as index.
#include "engine/core/Handle.h"
#include "engine/core/Node.h"

class MakeupSubstageBase : public engine::Behaviour {
public:
    // Scene wiring
    engine::Handle<engine::Node> RightPage;
    engine::Handle<engine::Node> LeftPage;

    // Stage calls, in the order above
    virtual void ActivateSubstage(bool isLocked) {}
    virtual void InitColors() {}
    virtual void ActivateSubstageObjects() {}
    virtual void CompleteSubstage();  // releases the right hand and disables this component
};
