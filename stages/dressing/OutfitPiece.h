#pragma once
// One piece of a figure's outfit on a page of its book that both hands fetch (the boy's, the girl
// friend's and the dog's; the drag-and-snap model of SnapPiece). Its target is the same-named sprite
// tagged "TargetPos" on the figure; pulled up, it grows to PulledScale of its initial scale, snaps
// within Game.DressingStage.MinSnapDistance, takes its target's sorting order when worn, and its return
// home brings back the cloth selection camera. Each kind says where it lands and whom it tells.
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "stages/dressing/SnapPiece.h"

class OutfitPiece : public SnapPiece {
public:
    static constexpr float FetchScale = 1.1f;   // of the initial scale
    static constexpr float PulledScale = 1.3f;  // of the initial scale
    static constexpr float PullScaleSeconds = 0.1f;
    static constexpr float ReportDelay = 1.0f;  // from the snap to LevelManager::ClothPlaced

    // Scene wiring
    engine::Handle<engine::SpriteRenderer> _targetPos;  // template data: see TryToGetTargetPos

    // Queries
    engine::SpriteRenderer* TargetPos() const { return _targetPos.Get(); }

    // Authoring
    void TryToGetTargetPos(engine::Node* searchRoot);  // the "TargetPos"-tagged sprite named like this piece

protected:
    void OnEnable() override;  // an unset target is looked for under TargetSearchRoot
    void PullBegin() override;
    bool ScalesOnSnap() const override { return true; }
    void ReturnedHome() override;
    bool RestoresSortOnReset() const override { return false; }
    glm::vec3 HomeScale() const override { return _initialScale; }
    float FetchScaleTo() const override { return FetchScale; }
    float SnapDistance() const override;

    // For the kinds
    virtual engine::Node* TargetSearchRoot() const { return nullptr; }  // none: the target comes with the template
    void TakeTargetSortingOrder();                                      // of the worn piece's sprite
};
