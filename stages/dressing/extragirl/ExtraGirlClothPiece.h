#pragma once
// One piece of the girl friend's outfit on a page of her book (an OutfitPiece). Like the boy's piece,
// without a back copy: its target is the same-named "TargetPos" sprite found when the template is
// authored, and when it lands it is parented under the girl friend's body (the stage's TargetGirl) at
// the target's pose. The level manager keeps her worn list.
#include "framework/config/GameEnums.h"
#include "stages/dressing/OutfitPiece.h"

class ExtraGirlClothPiece : public OutfitPiece {
public:
    // Scene wiring
    eClothTypes _clothType = eClothTypes::Top;
    eDogWardrobes _wardrobeType = static_cast<eDogWardrobes>(0);  // kept with the template; not read
    bool _isSmall = false;                                        // kept with the template; not read

    // Queries
    eClothTypes ClothType() const { return _clothType; }
    eWearer Wearer() const override { return eWearer::GirlFriend; }
    eClothTypes SlotType() const override { return _clothType; }

protected:
    void TapPlaced() override;
    void Fetch() override;
    void SnapBegin(engine::Node* spot) override;
    void Worn() override;
    void AfterSnap() override;
};
