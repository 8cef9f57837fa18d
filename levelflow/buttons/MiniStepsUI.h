#pragma once
// The step counter of the prom night: one completed icon per closed mini-step panel and the caption
// "阶段 N". Shown only in PromNight; counted in every environment. Starts again at every level build.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/ui/graphics/Text.h"

class MiniStepsUI final : public engine::Behaviour {
public:
    static constexpr const char* CaptionPrefix = "阶段 ";

    // Scene wiring
    std::vector<engine::Handle<engine::Node>> _ministepCompleteIcons;  // shown in order
    engine::Handle<engine::Text> _stepText;
    engine::Handle<engine::Node> _Base;
    int _stageIndex = 1;

    // Handlers (the prom's OnMinistepScreen and the boy's and girl friend's dressing-stage events call
    // the second and third)
    void OnMinistepScreenClosed();  // the icon of this step, then the next number
    void OnMinistepScreen();        // scales up in the prom
    void OnDressingStageStarted();  // scales down and hides
    void OnStageChanged();          // hidden outside the prom
    void ResetSteps();              // icons hidden, caption "阶段 1"

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static bool IsProm();
    void SetCaption();

    engine::Subscription screenClosed;
    engine::Subscription stageChanged;
    engine::Subscription levelInit;
    engine::Subscription boyDressing;   // StageEvents::OnStageBoyDressing
    engine::Subscription girlDressing;  // StageEvents::OnStageExtraGirlDressing
};
