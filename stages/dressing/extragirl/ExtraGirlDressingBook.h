#pragma once
// The girl friend's wardrobe book: it opens by itself when enabled, turns on swipes without any ad
// request, shows the page under a turning one at once, and hands her worn list to the environment when
// her next button is tapped.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "levelflow/level/StageEvents.h"
#include "stages/dressing/DressingPageBook.h"

class ExtraGirlClothPiece;

class ExtraGirlDressingBook : public DressingPageBook {
public:
    static inline engine::Event<>& OnStageReadyToPass =
        StageEvents::OnGirlStageReadyToPass;  // after every placement on the girl friend
    static inline engine::Event<const std::vector<engine::Handle<ExtraGirlClothPiece>>&> OnClothesWorn;

    std::vector<engine::Handle<ExtraGirlClothPiece>> WornClothes;  // kept with the template; not used

protected:
    void OnEnable() override;
    void OnDisable() override;
    float PageShowSeconds() const override { return 0; }

private:
    engine::Subscription completed;
};
