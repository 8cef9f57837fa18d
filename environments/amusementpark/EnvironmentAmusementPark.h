#pragma once
// The amusement park: three sub-stages in one scene, shown one after another: the carousel (the doll
// rides _horseGirl), the duck shooting and the photo cutouts. The first two end with
// OnMinistageCompleted, which brings the mini-step panel; once it has slid away the focus camera turns
// to the park's origin and a transition swaps the sub-stage at its peak. The cutouts end the park with
// its next button. A hand-over asked for while one runs, or past the last sub-stage, is ignored.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "environments/EnvironmentBase.h"

class AmusementParkCarouselStage;

class EnvironmentAmusementPark final : public EnvironmentBase {
public:
    static inline engine::Event<> OnMinistageCompleted;  // the carousel or the duck shooting is done

    // Template data
    std::vector<engine::Handle<engine::Node>> _subEnvironments;  // carousel, ducks, cutouts; only the first on
    engine::Handle<engine::Node> _horseGirl;                     // the seat the doll rides

    // State
    int _activeStageIndex = 0;

    // Steps of the hand-over
    void OnMinistepPanelDisappeared();
    void OnHalfTransition();
    void OnFullTransition() {}

    // Queries
    bool IsHandingOver() const { return handingOver; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDollMovedToEnvironment(bool isSecond) override;
    void OnEnvironmentAction() override;

private:
    int StageCount() const { return static_cast<int>(_subEnvironments.size()); }

    bool handingOver = false;
    std::vector<engine::Subscription> listeners;
};
