#pragma once
// The eyeshadow page pair: swatches and the eyeshadow brush; a tap hint on the first visit only.
#include <vector>

#include "stages/makeup/substages/MakeupSubstageBase.h"

class EyeshadowController;
class EyeshadowBrushController;

class EyeshadowSubstage final : public MakeupSubstageBase {
public:
    // Scene wiring
    std::vector<engine::Handle<EyeshadowController>> _eyeshadowControllers;
    engine::Handle<EyeshadowBrushController> _eyeshadowBrushController;
    engine::Handle<engine::Node> _tutorialPos;

    bool IsTutorialDone() const { return _isTutorialDone; }

    void ActivateSubstage(bool isLocked) override;
    void InitColors() override;
    void ActivateSubstageObjects() override;
    void CompleteSubstage() override;

private:
    bool _isTutorialDone = false;
};
