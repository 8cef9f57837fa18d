/*
 * Finds a piece's target sprite by object name in a list that SetRef can rebuild from the node's
 * children.
 */
#include "stages/dressing/girl/WardrobeTargetPositions.h"

engine::SpriteRenderer* WardrobeTargetPositions::GetTargetPos(std::string_view pieceName) const {
    for (const auto& target : TargetPositions)
        if (target && target->GetNode()->Name() == pieceName) return target.Get();
    return nullptr;
}

engine::Node* WardrobeTargetPositions::TargetFor(std::string_view pieceName) const {
    auto* sprite = GetTargetPos(pieceName);
    return sprite ? sprite->GetNode() : nullptr;
}

void WardrobeTargetPositions::SetRef() {
    TargetPositions.clear();
    for (auto* sprite : GetNode()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        // A sprite on this very node is neither listed nor made transparent.
        if (sprite->GetNode() == GetNode()) continue;
        sprite->SetColor({1, 1, 1, 0});
        TargetPositions.emplace_back(sprite);
    }
}

void WardrobeTargetPositions::ColorUp() {
    // The rebuild drops stale entries and lists only sprites just found, so the loop needs no null
    // check.
    SetRef();
    for (auto& sprite : TargetPositions) sprite->SetColor({1, 1, 1, 1});
}
