/*
 * Gathers the environment templates of the separate content modules, gives the next button's
 * particle effect a pool, and checks the result. Register() comes first, since both the pool entry
 * and Check() refer to templates by name. AddToMainScene() then needs a pool manager in the scene.
 * Check() builds the templates for inspection and returns readable faults without stopping at the
 * first one.
 */
#include "content/episodes/EnvironmentContent.h"

#include "content/dressing/DressingArt.h"
#include "content/episodes/DateEpisodes.h"
#include "content/episodes/EnvironmentKit.h"
#include "content/episodes/LateEpisodes.h"
#include "content/episodes/PhotoContent.h"
#include "content/episodes/ShortEpisodes.h"
#include "content/episodes/outdoors/AmusementParkContent.h"
#include "content/episodes/outdoors/ParkContent.h"
#include "content/episodes/outdoors/SkiingContent.h"
#include "content/episodes/outdoors/SummerContent.h"
#include "content/episodes/outdoors/SurfContent.h"
#include "content/episodes/streamer/StreamerHome2Content.h"
#include "content/episodes/streamer/StreamerHomeContent.h"
#include "content/episodes/town/FoamPartyContent.h"
#include "content/episodes/town/IceCreamContent.h"
#include "content/episodes/town/KissContent.h"
#include "content/episodes/town/PromContent.h"
#include "content/episodes/town/PubContent.h"
#include "content/episodes/town/ShoppingContent.h"
#include "content/scenes/HomeContent.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "environments/EnvironmentBase.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/PoolManager.h"
#include "levelflow/helpers/AutoPoolReturn.h"
#include "levelflow/helpers/PopupController.h"
#include "levelflow/helpers/PopupSpawner.h"

using engine::Node;

namespace EnvironmentContent {

namespace {

// Ties the registered template to the pool entry made in AddToMainScene(); the two have to use the
// same name.
constexpr const char* ParticlesTemplate = "CompleteParticles";
constexpr int ParticlesOrder = 120;

void RegisterPooled() {
    engine::Templates::Register(ParticlesTemplate, [](Node* parent) {
        Node* root = Node::Create(ParticlesTemplate, parent);
        DressingArt::AddSprite(root, "Burst", "CompleteParticles", 3.0f, ParticlesOrder);
        // Has to be the key the pool entry is stored under, because the effect uses it to go back
        // to its pool.
        root->AddComponent<AutoPoolReturn>()->_poolType = ePoolType::CompleteParticles;
        return root;
    });
}

}  // namespace

// The modules just register their builders here; no environment is built yet.
void Register() {
    RegisterPooled();
    SummerContent::Register();
    SkiingContent::Register();
    ParkContent::Register();
    PhotoContent::Register();
    PubContent::Register();
    StreamerHomeContent::Register();
    StreamerHome2Content::Register();
    ShortEpisodes::Register();
    ShoppingContent::Register();
    HomeContent::Register();
    PromContent::Register();
    DateEpisodes::Register();
    LateEpisodes::Register();
    FoamPartyContent::Register();
    KissContent::Register();
    SurfContent::Register();
    IceCreamContent::Register();
    AmusementParkContent::Register();
}

// Looks under `root` first and then in the whole scene, inactive objects included. A null `root`
// is allowed, and a missing pool manager costs the effect but not the game.
void AddToMainScene(Node* root) {
    auto* pool = root ? root->GetComponentInChildren<TulvoSDK::PoolManager>(true) : nullptr;
    if (!pool) pool = engine::SceneManager::FindObjectOfType<TulvoSDK::PoolManager>(true);
    if (!pool) {
        engine::Log::Warning("[EnvironmentContent] no pool manager: next buttons show without their effect");
        return;
    }
    // An entry that already exists is kept, so settings from the scene win and a second call
    // changes nothing.
    if (!pool->PoolItemsDefinition.contains(ePoolType::CompleteParticles))
        pool->PoolItemsDefinition[ePoolType::CompleteParticles] = TulvoSDK::PoolConfig{false, ParticlesTemplate, {}, 0};
}

namespace {

// The `true` includes inactive nodes, which is essential here: the trees being checked hang under
// an inactive holder.
void CheckSpawners(const std::string& name, const Node& root, std::vector<std::string>& faults) {
    for (auto* spawner : root.GetComponentsInChildren<PopupSpawner>(true)) {
        const std::string where = name + ": bubble spawner \"" + spawner->GetNode()->Name() + "\"";
        // The emptiness test must come first, since front() on an empty list is undefined. Just
        // the first bubble is examined.
        if (spawner->_popups.empty() || !spawner->_popups.front())
            faults.push_back(where + " holds no bubble, so it would never call back");
        else if (spawner->_popups.front()->CloseBefore)
            faults.push_back(where + " starts with a bubble that closes the ones before it");
    }
}

// Adds faults to the shared list, each starting with the template's name. Without a script there
// is nothing further to test, so it returns early; the other tests are independent and can each
// add a fault.
void CheckEnvironment(const std::string& name, const Node& root, std::vector<std::string>& faults) {
    auto* environment = root.GetComponentInChildren<EnvironmentBase>(true);
    if (!environment) {
        faults.push_back(name + " has no environment script");
        return;
    }
    for (auto& fault : environment->CheckContent()) faults.push_back(name + ": " + fault);
    if (!environment->DollTargetPos) faults.push_back(name + " has no \"Doll Target Pos\"");
    // An environment without a next button passes. One with a button needs either MyAdGo set or a
    // child with the slot's name, so that there is a place for the ad.
    if (Node* button = environment->NextButton.Get();
        button && !environment->MyAdGo && !button->FindChild(EnvironmentBase::AdSlotName))
        faults.push_back(name + ": its next button has no ad slot \"" + EnvironmentBase::AdSlotName + "\"");
}

// Every environment's template and the dressing stage, built under an inactive holder: nothing wakes,
// nothing plays.
void CheckTemplates(std::vector<std::string>& faults) {
    // Declared outside the loop because every tree built below is parented to it.
    EnvironmentKit::CheckHolder holder("Environment Content Check");
    auto* config = TulvoSDK::GameConfig::Instance();
    for (int i = 0; i < EnumCount<eEnvironments>(); ++i) {
        auto environment = static_cast<eEnvironments>(i);
        // The default name, for example "EnvironmentRomanticDinner" for RomanticDinner. A
        // configuration record replaces it, so the check follows the name the record gives;
        // without a configuration the defaults are still tested.
        std::string name = "Environment" + EnumName(environment);
        if (config)
            if (auto it = config->Assets.Environments.find(environment); it != config->Assets.Environments.end())
                name = it->second.Environment;
        // Tested before building, so that a missing template becomes a fault of its own and the
        // loop goes on to the next environment.
        if (!engine::Templates::Has(name)) {
            faults.push_back("no template " + name + " for " + EnumName(environment));
            continue;
        }
        if (Node* root = engine::Templates::Instantiate(name, holder.Get())) {
            CheckEnvironment(name, *root, faults);
            CheckSpawners(name, *root, faults);
        }
    }
    // The dressing stage is not an environment, so its bubbles are checked but not a script. If
    // its template is absent, nothing is reported here.
    if (engine::Templates::Has("StageDressing"))
        if (Node* stage = engine::Templates::Instantiate("StageDressing", holder.Get()))
            CheckSpawners("StageDressing", *stage, faults);
}

}  // namespace

// The general template checks come first, then those of the modules that have their own.
std::vector<std::string> Check() {
    std::vector<std::string> faults;
    CheckTemplates(faults);
    // These faults are passed on as they are, while several modules below get their environment's
    // name put in front. A module whose messages do not name their place needs such a prefix.
    for (auto* check : {PubContent::Check, StreamerHomeContent::Check, StreamerHome2Content::Check})
        for (auto& fault : check()) faults.push_back(std::move(fault));
    for (auto& fault : ShoppingContent::Check()) faults.push_back("EnvironmentShopping: " + fault);
    for (auto& fault : HomeContent::Check()) faults.push_back("EnvironmentHome: " + fault);
    for (auto& fault : PromContent::Check()) faults.push_back("EnvironmentPromNight: " + fault);
    for (auto& fault : LateEpisodes::Check()) faults.push_back(std::move(fault));
    for (auto& fault : FoamPartyContent::Check()) faults.push_back("EnvironmentFoamParty: " + fault);
    for (auto& fault : KissContent::Check()) faults.push_back("EnvironmentKissRobert: " + fault);
    for (auto& fault : SurfContent::Check()) faults.push_back(std::move(fault));
    for (auto& fault : IceCreamContent::Check()) faults.push_back(std::move(fault));
    for (auto& fault : AmusementParkContent::Check()) faults.push_back("EnvironmentAmusementPark: " + fault);
    return faults;
}

}  // namespace EnvironmentContent
