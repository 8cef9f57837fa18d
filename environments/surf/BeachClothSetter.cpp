/*
 * Mounts the outfit on the active doll when enabled, then switches on the pieces that the save
 * names.
 */
#include "environments/surf/BeachClothSetter.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/common/Log.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/level/LevelManager.h"

using engine::Node;

void BeachClothSetter::OnEnable() {
    auto* level = LevelManager::Instance();
    Node* base = level ? level->ActiveDollBase() : nullptr;
    // A base without children serves as the body itself; without a level or a base, body is null
    // and the outfit stays unmounted.
    Node* body = base && base->ChildCount() > 0 ? base->Child(0) : base;
    if (!body) {
        engine::Log::Error("[BeachClothSetter] no doll to dress: the beach outfit is not shown");
        return;
    }
    Node* self = GetNode();
    self->SetParent(body, false);
    self->SetLocalPosition(glm::vec3(0));
    self->SetLocalRotation(glm::quat(1, 0, 0, 0));
    self->SetLocalScale(glm::vec3(1));
    // Without the save manager the outfit is already mounted, but no piece is switched on.
    auto* prefs = TulvoSDK::PlayerPrefManager::Instance();
    if (!prefs) return;
    for (const auto& name : prefs->DollBeachClothList.ClothIDs)
        for (auto& cloth : _clothes)
            if (cloth && cloth->Name() == name) {
                cloth->SetActive(true);
                break;
            }
}
