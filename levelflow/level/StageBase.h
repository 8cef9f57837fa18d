#pragma once
// Base of every stage of a level. The level manager makes one stage object per entry of the level's
// stage list, activates them one after another and calls nothing else on them. Every stage object
// listens to the screen-space next button while it is enabled, the current stage or not.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class StageBase : public engine::Behaviour {
public:
    // Queries
    bool IsActive() const { return _isActive; }  // the level's current stage

    // Stage operations, in the order a stage goes through them
    virtual void OnNextStageButton() {}
    virtual void ActivateStage() { _isActive = true; }
    virtual void DeactivateStage() { _isActive = false; }

protected:
    void OnEnable() override;   // listens to NextStageButtonUI::OnNextStageButton
    void OnDisable() override;  // stops listening
    void SetIsActive(bool value) { _isActive = value; }

private:
    bool _isActive = false;
    engine::Subscription nextStageButton;
};
