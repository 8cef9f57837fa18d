/*
 * Registers the templates of the dressing part of the game and adds its fixed objects to the main
 * scene. Register hands over to the wardrobes, dolls and stages, adds the small pooled templates
 * and then logs what the wardrobe check finds. AddToMainScene places the hands, the doll's
 * dressing place and the drag plane, then names the pooled templates to the pool manager, so the
 * names in RegisterPooled and AddPools must match.
 */
#include "content/dressing/DressingContent.h"

#include "content/dressing/Dolls.h"
#include "content/dressing/DressingArt.h"
#include "content/dressing/DressingStages.h"
#include "content/dressing/Hands.h"
#include "content/dressing/Wardrobes.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "framework/managers/PoolManager.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/DragLayersController.h"
#include "stages/dressing/PooledEffect.h"
#include "stages/dressing/girl/CheerManager.h"

using engine::Node;

namespace DressingContent {

namespace {

constexpr float PlaneDepth = 0.3f;  // just behind the pieces and the doll, so a ray meets it where they lie
constexpr float PlaneSize = 200;

void RegisterPooled() {
    engine::Templates::Register("ClothBackCopy", [](Node* parent) {
        Node* root = Node::Create("ClothBackCopy", parent);
        // Built without a picture, so the piece size resizes nothing here: SizeSprite returns at
        // once on an empty name. The tint below makes whatever picture is set later a little
        // darker and 60 percent opaque.
        auto* sprite = DressingArt::AddSprite(root, "Picture", "", Wardrobes::PieceSize, 9);
        sprite->SetColor({0.8f, 0.8f, 0.8f, 0.6f});
        return root;
    });
    engine::Templates::Register("StarPof", [](Node* parent) {
        Node* root = Node::Create("StarPof", parent);
        DressingArt::AddSprite(root, "Picture", "StarPof", 1.0f, 90);
        root->AddComponent<PooledEffect>()->PoolType = ePoolType::StarPof;
        return root;
    });
    for (auto [name, type] : {std::pair{"LockedUI", ePoolType::LockedUI}, std::pair{"RvUI", ePoolType::RvUI}}) {
        std::string sprite = name;
        // The builder keeps its own copy of the name, because it runs after the loop's variables
        // are gone.
        engine::Templates::Register(name, [sprite](Node* parent) {
            Node* root = Node::Create(sprite, parent);
            DressingArt::AddSprite(root, "Picture", sprite, 0.8f, 70);
            return root;
        });
    }
}

void AddPools() {
    auto* pool = engine::SceneManager::FindObjectOfType<TulvoSDK::PoolManager>(true);
    if (!pool) {
        engine::Log::Warning("[DressingContent] no pool manager: pieces go without back copies and markers");
        return;
    }
    // Fills gaps only: a type the pool manager already defines keeps its own definition.
    auto offer = [pool](ePoolType type, const char* name) {
        if (!pool->PoolItemsDefinition.contains(type))
            pool->PoolItemsDefinition[type] = TulvoSDK::PoolConfig{false, name, {}, 0};
    };
    offer(ePoolType::BackType, "ClothBackCopy");
    offer(ePoolType::StarPof, "StarPof");
    offer(ePoolType::LockedUI, "LockedUI");
    offer(ePoolType::RvUI, "RvUI");
}

// The label starts inactive, and the spawn spots are separate nodes under the same canvas, two to
// the sides and one higher in the middle.
void AddCheer(Node* root) {
    Node* canvasNode = Node::Create("Cheer Canvas", root);
    canvasNode->AddComponent<engine::Canvas>();
    auto* cheer = canvasNode->AddComponent<CheerManager>();
    Node* label = Node::Create("CheerText", canvasNode);
    auto* rect = engine::RectTransform::Of(label);
    rect->SetSizeDelta({600, 120});
    cheer->_cheerText = label->AddComponent<engine::Text>();
    label->SetActive(false);
    for (glm::vec2 at : {glm::vec2{-220, 500}, glm::vec2{220, 560}, glm::vec2{0, 640}}) {
        Node* spot = Node::Create("CheerSpawn", canvasNode);
        auto* spotRect = engine::RectTransform::Of(spot);
        spotRect->SetAnchoredPosition(at);
        cheer->_spawnPositions.emplace_back(spot);
    }
}

}  // namespace

void Register() {
    Wardrobes::Register();
    Dolls::Register();
    DressingStages::Register();
    RegisterPooled();
    // The check comes after the registrations and does not undo them; an error is logged and the
    // game goes on.
    for (const std::string& error : Wardrobes::Check()) engine::Log::Error("[DressingContent] " + error);
}

void AddToMainScene(Node* root) {
    Hands::AddToMainScene(root);
    // The same constant places the stage's target container, so the doll and the targets for her
    // pieces meet at one point. Without a level manager or a place node this step is skipped.
    if (auto* level = engine::SceneManager::FindObjectOfType<LevelManager>(true))
        if (Node* place = level->DollDressingPos.Get()) place->SetPosition(Dolls::DressingPlace);

    Node* layers = Node::Create("Drag Layers", root);
    auto* controller = layers->AddComponent<DragLayersController>();
    Node* plane = Node::Create("Regular Drag Plane", layers);
    // A node takes the layer's index, 8, while a ray filter takes the mask, 1 << 8 = 256.
    plane->SetLayer(DragLayer);
    plane->SetPosition({0, 0, PlaneDepth});
    // Centred at z 0.3 and 0.1 thick, the box spans z 0.25 to 0.35, so it stays clear of pieces
    // lying at z 0.
    DressingArt::AddBox(plane, {PlaneSize, PlaneSize, 0.1f});
    controller->_regularDragLayer = plane;

    AddPools();
    AddCheer(root);
}

}  // namespace DressingContent
