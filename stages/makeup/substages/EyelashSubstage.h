#pragma once
// The eyelash page pair: eyelash pieces, each for one of the face's eyelash targets.
#include <vector>

#include "stages/makeup/substages/MakeupSubstageBase.h"

class EyelashController;

class EyelashSubstage final : public MakeupSubstageBase {
public:
    std::vector<engine::Handle<EyelashController>> _eyelashControllers;  // scene wiring

    void ActivateSubstage(bool isLocked) override;
    void InitColors() override;
    void ActivateSubstageObjects() override;
};
