#pragma once
// One piece of the dog's outfit on a page of the dog's book (the drag-and-snap model of SnapPiece).
// Its target is the sprite tagged "TargetPos" on the dressed dog whose name equals the piece's name;
// on landing the piece is parented under the dog's first child and keeps the target's sorting order.
// The dog clothes manager keeps the dog's worn list. No locks, back copies or second layers.
#include "engine/render/SpriteRenderer.h"
#include "framework/config/GameEnums.h"
#include "stages/dressing/SnapPiece.h"

class DogClothPiece : public SnapPiece {
public:
    static constexpr float FetchScale = 1.1f;   // of the initial scale
    static constexpr float PulledScale = 1.3f;  // of the initial scale
    static constexpr float PullScaleSeconds = 0.1f;
    static constexpr float ReportDelay = 1.0f;  // from the snap to LevelManager::ClothPlaced

    // Scene wiring
    eDogClothTypes _clothType = eDogClothTypes::Head;
    eDogWardrobes _wardrobeType = eDogWardrobes::Casual1;
    engine::Handle<engine::SpriteRenderer> _targetPos;  // found on the dressed dog when unset

    // Queries
    eDogClothTypes ClothType() const { return _clothType; }
    engine::SpriteRenderer* TargetPos() const { return _targetPos.Get(); }

    // Authoring (also run when the piece is enabled without a target)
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
