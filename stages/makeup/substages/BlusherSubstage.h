#pragma once
// The blusher page pair: swatches and the blusher brush.
#include <vector>

#include "stages/makeup/substages/MakeupSubstageBase.h"

class BlusherController;
class BlusherBrushController;

class BlusherSubstage final : public MakeupSubstageBase {
public:
    // Scene wiring
    std::vector<engine::Handle<BlusherController>> _blusherControllers;
    engine::Handle<BlusherBrushController> _blusherBrushController;

    void ActivateSubstage(bool isLocked) override;
    void InitColors() override;
    void ActivateSubstageObjects() override;
    void CompleteSubstage() override;
};
