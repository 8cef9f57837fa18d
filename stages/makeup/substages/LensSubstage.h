#pragma once
// The lens page pair: lens pieces that snap onto the eyes.
#include <vector>

#include "stages/makeup/substages/MakeupSubstageBase.h"

class LensController;

class LensSubstage final : public MakeupSubstageBase {
public:
    std::vector<engine::Handle<LensController>> _lenses;  // scene wiring

    void ActivateSubstage(bool isLocked) override;
    void InitColors() override;
    void ActivateSubstageObjects() override;
};
