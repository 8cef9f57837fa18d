#pragma once
// A tip label that shows a text for 2 s of game time; a new tip within those 2 s restarts the wait.
// The label and the tip object are set by whoever builds the tip (the singleton object has neither
// until then, and ShowTip only logs).
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/ui/graphics/Text.h"
#include "shell/kit/SingletonBehaviour.h"
#include "shell/tasks/RoutineRunner.h"

namespace Kesh {

class MyTipManager final : public SingletonBehaviour<MyTipManager> {
public:
    static constexpr const char* FullTypeName = "Kesh.MyTipManager";
    static constexpr float ShowSeconds = 2;

    void ShowTip(const std::string& tip);

    engine::Handle<engine::Text> tipText;
    engine::Handle<engine::Node> tipGo;

protected:
    void Update() override { runner.RunFramePass(); }
    void LateUpdate() override { runner.RunEndOfFramePass(); }

private:
    TaskRoutine HideLater();

    RoutineRunner runner;
    RoutineRunner::Id myCor = 0;
};

}  // namespace Kesh
