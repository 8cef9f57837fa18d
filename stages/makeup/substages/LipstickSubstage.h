#pragma once
// The lipstick page pair: lipsticks, enabled only while the pair is open.
#include <vector>

#include "stages/makeup/substages/MakeupSubstageBase.h"

class LipstickController;

class LipstickSubstage final : public MakeupSubstageBase {
public:
    std::vector<engine::Handle<LipstickController>> _lipstickControllers;  // scene wiring

    void ActivateSubstage(bool isLocked) override;
    void InitColors() override;
    void CompleteSubstage() override;
};
