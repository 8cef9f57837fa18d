#pragma once
// A floating message above every other canvas, one object per message from the template
// "HongbaoStarterFloatTipCanvas": fully opaque for its delay, then it rises 100 units and fades out in
// 0.5 s and destroys itself. Both phases run on real time, so they go on while the game's time stops.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "shell/tasks/RoutineRunner.h"

namespace Kesh::HongbaoStarter {

class HongbaoFloatTips final : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "HongbaoStarterFloatTipCanvas";
    static constexpr float FloatSeconds = 0.5f;
    static constexpr float FloatDistance = 100;

    static HongbaoFloatTips* Show(const std::string& msg, float delayHideSeconds);  // null without the template
    void ShowMsg(const std::string& msg, float delayHideSeconds);

    // Set by the template
    engine::Handle<engine::Canvas> canvas;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::Text> txtMsg;
    engine::Handle<engine::Canvas> mask;
    engine::Handle<engine::CanvasGroup> canvasGroupMask;

protected:
    void Awake() override;
    void Update() override { runner.RunFramePass(); }
    void LateUpdate() override { runner.RunEndOfFramePass(); }

private:
    TaskRoutine DelayHide(float seconds);

    RoutineRunner runner;
    RoutineRunner::Id hiding = 0;
};

}  // namespace Kesh::HongbaoStarter
