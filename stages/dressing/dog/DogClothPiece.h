#pragma once
// One piece of the dog's outfit on a page of the dog's book (an OutfitPiece). Its target is the sprite
// tagged "TargetPos" on the dressed dog whose name equals the piece's name; on landing the piece is
// parented under the dog's first child and keeps the target's sorting order. The dog clothes manager
// keeps the dog's worn list. No locks, back copies or second layers.
#include "framework/config/GameEnums.h"
#include "stages/dressing/OutfitPiece.h"

class DogClothPiece : public OutfitPiece {
public:
    // Scene wiring
    eDogClothTypes _clothType = eDogClothTypes::Head;
    eDogWardrobes _wardrobeType = eDogWardrobes::Casual1;

    // Queries
    eDogClothTypes ClothType() const { return _clothType; }

protected:
    void TapPlaced() override;
    void Fetch() override;
    void PullBegin() override;
    void SnapBegin(engine::Node* spot) override;
    void Worn() override;
    void AfterSnap() override;
    engine::Node* TargetSearchRoot() const override;  // the dressed dog, also when the piece is fetched
};
