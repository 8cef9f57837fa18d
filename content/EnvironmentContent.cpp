/*
 * Registers the environments' templates and the pooled completion effect, and makes the main
 * scene's pool able to supply that effect. The pool entry refers to the effect by its template
 * name, so the template must be registered before the pool first builds one.
 */
#include "content/EnvironmentContent.h"

#include "content/DressingArt.h"
#include "content/ParkContent.h"
#include "content/PhotoContent.h"
#include "content/PubContent.h"
#include "content/ShortEpisodes.h"
#include "content/SkiingContent.h"
#include "content/StreamerHomeContent.h"
#include "content/SummerContent.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "framework/PoolManager.h"
#include "levelflow/AutoPoolReturn.h"

using engine::Node;

namespace EnvironmentContent {

namespace {

constexpr const char* ParticlesTemplate = "CompleteParticles";
constexpr int ParticlesOrder = 120;

void RegisterPooled() {
    engine::Templates::Register(ParticlesTemplate, [](Node* parent) {
        Node* root = Node::Create(ParticlesTemplate, parent);
        DressingArt::AddSprite(root, "Burst", "CompleteParticles", 3.0f, ParticlesOrder);
        // Must be the same pool type that the pool's definition is filed under below, or the
        // effect would go back to the wrong pool.
        root->AddComponent<AutoPoolReturn>()->_poolType = ePoolType::CompleteParticles;
        return root;
    });
}

}  // namespace

void Register() {
    RegisterPooled();
    SummerContent::Register();
    SkiingContent::Register();
    ParkContent::Register();
    PhotoContent::Register();
    PubContent::Register();
    StreamerHomeContent::Register();
    ShortEpisodes::Register();
}

void AddToMainScene(Node* root) {
    auto* pool = root ? root->GetComponentInChildren<TulvoSDK::PoolManager>(true) : nullptr;
    // Reached when the root is null or holds no pool manager: any manager in the scene will do.
    if (!pool) pool = engine::SceneManager::FindObjectOfType<TulvoSDK::PoolManager>(true);
    // A missing manager costs just the effect, so this warns and carries on.
    if (!pool) {
        engine::Log::Warning("[EnvironmentContent] no pool manager: next buttons show without their effect");
        return;
    }
    // A definition the scene already brings is kept, which also makes a repeated call harmless.
    if (!pool->PoolItemsDefinition.contains(ePoolType::CompleteParticles))
        pool->PoolItemsDefinition[ePoolType::CompleteParticles] = TulvoSDK::PoolConfig{false, ParticlesTemplate, {}, 0};
}

std::vector<std::string> Check() { return {}; }

}  // namespace EnvironmentContent
