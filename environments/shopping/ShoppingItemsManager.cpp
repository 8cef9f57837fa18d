/*
 * Dresses the doll in the saved picks when enabled: it attaches its own node to the doll, then
 * switches on at most one bag and one pair of shoes.
 */
#include "environments/shopping/ShoppingItemsManager.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/common/Log.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/level/LevelManager.h"

namespace {

void ShowOne(const std::vector<engine::Handle<engine::Node>>& items, int index, const char* kind) {
    // With 3 items, 0 to 2 pass; -1 or 3 is logged and leaves the list hidden, since this function
    // only switches items on.
    if (index < 0 || index >= static_cast<int>(items.size())) {
        engine::Log::Error(std::string("[ShoppingItemsManager] saved ") + kind + " " + std::to_string(index) +
                           " is not in the list: none is worn");
        return;
    }
    if (auto* item = items[static_cast<size_t>(index)].Get()) item->SetActive(true);
}

}  // namespace

void ShoppingItemsManager::OnEnable() {
    auto* level = LevelManager::Instance();
    engine::Node* base = level ? level->ActiveDollBase() : nullptr;
    // A doll base without children serves as the holder itself.
    engine::Node* holder = base && base->ChildCount() > 0 ? base->Child(0) : base;
    if (!holder) {
        engine::Log::Error("[ShoppingItemsManager] no doll to wear the shop's picks");
        return;
    }
    engine::Node* self = GetNode();
    self->SetParent(holder, false);
    self->SetLocalPosition(glm::vec3(0));
    self->SetLocalRotation(glm::quat(1, 0, 0, 0));
    self->SetLocalScale(glm::vec3(1));
    ShowOne(Bags, TulvoSDK::PlayerPrefManager::SelectedBag(), "bag");
    ShowOne(Shoes, TulvoSDK::PlayerPrefManager::SelectedShoe(), "shoes");
}
