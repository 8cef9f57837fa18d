#pragma once
// One piece of the boy's outfit on a page of his book (the drag-and-snap model of SnapPiece). Its
// target is the same-named sprite tagged "TargetPos" on the boy, found when the template is authored;
// when it lands it is parented under that sprite and keeps the sprite's sorting order. A back copy
// from the pool stays on the page while the piece is carried. The level manager keeps the boy's worn
// list. Taking off his hair while no other hair is worn gives him his own hair back.
#include "engine/core/Event.h"
#include "engine/tween/Sequence.h"
#include "framework/config/GameEnums.h"
#include "stages/dressing/SnapPiece.h"

class BoyClothPiece : public SnapPiece {
public:
    static constexpr float FetchScale = 1.1f;   // of the initial scale
    static constexpr float PulledScale = 1.3f;  // of the initial scale
    static constexpr float PullScaleSeconds = 0.1f;
    static constexpr float ReportDelay = 1.0f;  // from the snap to LevelManager::ClothPlaced

    static inline engine::Event<BoyClothPiece*> OnClothReset;  // a worn piece was tapped off the boy

    // Scene wiring
    eClothTypes _clothType = eClothTypes::Top;
    engine::Handle<engine::SpriteRenderer> _targetPos;  // template data: see TryToGetTargetPos

    // Queries
    eClothTypes ClothType() const { return _clothType; }
    eWearer Wearer() const override { return eWearer::Boy; }
    eClothTypes SlotType() const override { return _clothType; }

    // Authoring
    void TryToGetTargetPos(engine::Node* searchRoot);  // the "TargetPos"-tagged sprite named like this piece

protected:
    void OnEnable() override;
    void OnDisable() override;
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
    void ResetSequenceBuilt(const engine::Sequence& sequence) override { myseq0 = sequence; }

private:
    void Init();

    engine::Sequence myseq0;  // the scaled reset, killed when the piece is disabled
};
