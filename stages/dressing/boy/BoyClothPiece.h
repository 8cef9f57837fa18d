#pragma once
// One piece of the boy's outfit on a page of his book (an OutfitPiece). Its target is the same-named
// sprite tagged "TargetPos" on the boy, found when the template is authored; when it lands it is
// parented under that sprite and keeps the sprite's sorting order. A back copy from the pool stays on
// the page while the piece is carried. The level manager keeps the boy's worn list. Taking off his hair
// while no other hair is worn gives him his own hair back.
#include "engine/core/Event.h"
#include "engine/tween/Sequence.h"
#include "framework/config/GameEnums.h"
#include "stages/dressing/OutfitPiece.h"

class BoyClothPiece : public OutfitPiece {
public:
    static inline engine::Event<BoyClothPiece*> OnClothReset;  // a worn piece was tapped off the boy

    // Scene wiring
    eClothTypes _clothType = eClothTypes::Top;

    // Queries
    eClothTypes ClothType() const { return _clothType; }
    eWearer Wearer() const override { return eWearer::Boy; }
    eClothTypes SlotType() const override { return _clothType; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void TapPlaced() override;
    void Fetch() override;
    void SnapBegin(engine::Node* spot) override;
    void Worn() override;
    void AfterSnap() override;
    void ResetSequenceBuilt(const engine::Sequence& sequence) override { myseq0 = sequence; }

private:
    engine::Sequence myseq0;  // the scaled reset, killed when the piece is disabled
};
