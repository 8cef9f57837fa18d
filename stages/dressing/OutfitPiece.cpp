/*
 * Supplies the behaviour that outfit pieces share on top of SnapPiece: finding the target, growing
 * when pulled, the snap distance and the camera change after a return. The target must be known
 * before a drag, since SnapPiece tests the distance only against a target node.
 */
#include "stages/dressing/OutfitPiece.h"

#include "engine/tween/Tween.h"
#include "framework/config/GameConfig.h"
#include "levelflow/camera/CameraManager.h"

void OutfitPiece::OnEnable() {
    SnapPiece::OnEnable();
    if (!_targetPos)
        if (engine::Node* root = TargetSearchRoot()) TryToGetTargetPos(root);
    if (_targetPos) SetTargetNode(_targetPos->GetNode());
}

// Keeps a target that is already set, so authored data wins over the search. The first match in
// the subtree is taken, and without a match the target stays unset.
void OutfitPiece::TryToGetTargetPos(engine::Node* searchRoot) {
    if (_targetPos || !searchRoot) return;
    const std::string& name = GetNode()->Name();
    engine::SpriteRenderer* found = nullptr;
    searchRoot->ForEachInSubtree([&](engine::Node& n) {
        if (!found && n.CompareTag("TargetPos") && n.Name() == name) found = n.GetComponent<engine::SpriteRenderer>();
    });
    if (found) _targetPos = found;
}

void OutfitPiece::PullBegin() { engine::Tween::ScaleTo(GetNode(), _initialScale * PulledScale, PullScaleSeconds); }

void OutfitPiece::ReturnedHome() {
    if (auto* cameras = CameraManager::Instance())
        cameras->SwitchCamera(CameraManager::eCameras::ClothSelectionCamera, false);
}

// Without a config the default of DressingStageVars applies.
float OutfitPiece::SnapDistance() const {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? config->Game.DressingStage.MinSnapDistance : DressingStageVars{}.MinSnapDistance;
}

void OutfitPiece::TakeTargetSortingOrder() {
    if (_spriteRenderer && _targetPos) _spriteRenderer->SetSortingOrder(_targetPos->SortingOrder());
}
