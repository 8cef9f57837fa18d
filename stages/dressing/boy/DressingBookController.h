#pragma once
// The boy's wardrobe book: it opens when the chosen boy is in his dressing pose (or at once when the
// stage has no candidates), asks the ad facade for the interstitial "level_win" on every accepted
// page swipe without waiting for it, and hands the boy's worn list to the environment when his
// complete button is tapped.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "levelflow/level/StageEvents.h"
#include "stages/dressing/DressingPageBook.h"

class BoyClothPiece;

class DressingBookController : public DressingPageBook {
public:
    static inline engine::Event<>& OnStageReadyToPass =
        StageEvents::OnBoyStageReadyToPass;  // the boy wears enough to be passed
    static inline engine::Event<const std::vector<engine::Handle<BoyClothPiece>>&>
        OnClothesWorn;  // at the complete tap

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnSwipeAccepted() override;

private:
    std::vector<engine::Subscription> listeners;
};
