#pragma once
// One piece of the girl friend's outfit on a page of her book (the drag-and-snap model of SnapPiece).
// Like the boy's piece, without a back copy: its target is the same-named "TargetPos" sprite found when
// the template is authored, and when it lands it is parented under the girl friend's body (the stage's
// TargetGirl) at the target's pose. The level manager keeps her worn list.
#include "framework/config/GameEnums.h"
#include "stages/dressing/SnapPiece.h"

class ExtraGirlClothPiece : public SnapPiece {
public:
    static constexpr float FetchScale = 1.1f;   // of the initial scale
    static constexpr float PulledScale = 1.3f;  // of the initial scale
    static constexpr float PullScaleSeconds = 0.1f;
    static constexpr float ReportDelay = 1.0f;

    // Scene wiring
    eClothTypes _clothType = eClothTypes::Top;
    engine::Handle<engine::SpriteRenderer> _targetPos;            // template data: see TryToGetTargetPos
    eDogWardrobes _wardrobeType = static_cast<eDogWardrobes>(0);  // kept with the template; not read
    bool _isSmall = false;                                        // kept with the template; not read

    // Queries
    eClothTypes ClothType() const { return _clothType; }
    eWearer Wearer() const override { return eWearer::GirlFriend; }
    eClothTypes SlotType() const override { return _clothType; }

    // Authoring
    void TryToGetTargetPos(engine::Node* searchRoot);

protected:
    void OnEnable() override;
    void TapPlaced() override;
    void Fetch() override;
    void PullBegin() override;
    void SnapBegin(engine::Node* spot) override;
    bool ScalesOnSnap() const override { return true; }
    void Worn() override;
    void AfterSnap() override;
    void ReturnedHome() override;
    bool RestoresSortOnReset() const override { return false; }
    glm::vec3 HomeScale() const override { return _initialScale; }
    float FetchScaleTo() const override { return FetchScale; }
    float SnapDistance() const override;
};
