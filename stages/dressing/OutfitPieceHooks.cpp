/*
 * Holds the untyped helpers behind the outfit pieces: target search, snap distance, camera return
 * and sorting order. Each one copes with a missing manager, config or sprite by falling back or
 * doing nothing.
 */
#include "stages/dressing/OutfitPieceHooks.h"

#include "framework/config/GameConfig.h"
#include "levelflow/camera/CameraManager.h"

engine::SpriteRenderer* OutfitPieceHooks::FindTargetSprite(engine::Node* searchRoot, const std::string& name) {
    engine::SpriteRenderer* found = nullptr;
    if (!searchRoot) return found;
    // Both the tag and the exact name must match. The walk goes on after a hit, but the found
    // check keeps the first sprite.
    searchRoot->ForEachInSubtree([&](engine::Node& n) {
        if (!found && n.CompareTag("TargetPos") && n.Name() == name) found = n.GetComponent<engine::SpriteRenderer>();
    });
    return found;
}

float OutfitPieceHooks::SnapDistance() {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? config->Game.DressingStage.MinSnapDistance : DressingStageVars{}.MinSnapDistance;
}

void OutfitPieceHooks::BackToSelection() {
    if (auto* cameras = CameraManager::Instance())
        cameras->SwitchCamera(CameraManager::eCameras::ClothSelectionCamera, false);
}

void OutfitPieceHooks::TakeSortingOrder(engine::SpriteRenderer* sprite, const engine::SpriteRenderer* target) {
    if (sprite && target) sprite->SetSortingOrder(target->SortingOrder());
}
