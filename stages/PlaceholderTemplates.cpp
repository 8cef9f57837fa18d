/*
 * Fills the template registry with simple objects so that the level flow can run without the
 * dressing content. Both registers each stage under its placeholder name and offers it under the
 * configured one. UseInConfig is a separate step that makes a configuration ask for the
 * placeholder names, even where real templates exist.
 */
#include "stages/PlaceholderTemplates.h"

#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "framework/config/GameConfig.h"
#include "stages/PlaceholderCarrier.h"
#include "stages/PlaceholderStage.h"

using engine::Node;
using engine::Templates;

namespace PlaceholderTemplates {

namespace {

// A real template registered earlier keeps its place; one registered later replaces the stand-in.
void Offer(const std::string& name, Templates::Builder builder) {
    if (!Templates::Has(name)) Templates::Register(name, std::move(builder));
}

// The stand-in doll selection carries its doll into the environment itself.
template <class T>
Templates::Builder StageBuilder(const std::string& name, eStages kind) {
    // The name is captured by value because the builder runs later, when the caller's string may
    // be gone.
    return [name, kind](Node* parent) {
        Node* root = PlaceholderStage::Build<T>(name, kind, parent);
        if (kind == eStages::DollSelection) root->AddComponent<PlaceholderCarrier>();
        return root;
    };
}

// The dressing doll's first child is the node the girl's pieces are placed under.
Node* DressingDoll(Node* parent) {
    Node* root = Node::Create("DressingDoll", parent);
    // Created before anything else under the root, so that it stays the first child.
    Node::Create("Doll Base", root);
    root->AddComponent<PlaceholderCarrier>();
    return root;
}

Node* Plain(const std::string& name, Node* parent) { return Node::Create(name, parent); }

template <class T>
void Both(const std::string& configName, eStages kind) {
    // The placeholder name is registered without a check, so UseInConfig can rely on it; only the
    // configured name gives way to an existing template.
    Templates::Register(StageTemplate(kind), StageBuilder<T>(StageTemplate(kind), kind));
    Offer(configName, StageBuilder<T>(configName, kind));
}

}  // namespace

// Registration and UseInConfig both take the name from here, which keeps the two in step.
std::string StageTemplate(eStages kind) { return "Placeholder" + EnumName(kind); }

void UseInConfig(TulvoSDK::GameConfig& config) {
    for (eStages kind :
         {eStages::DollSelection, eStages::Dressing, eStages::Makeup, eStages::DogSelection, eStages::DogDressing})
        config.Assets.Stages[kind] = StageTemplate(kind);
    config.Game.DressingStage.DressingDoll = "PlaceholderDressingDoll";
}

void Register() {
    Both<PlaceholderStage>("StageDollSelection", eStages::DollSelection);
    Both<PlaceholderStage>("StageDressing", eStages::Dressing);
    Both<PlaceholderStage>("StageMakeup", eStages::Makeup);
    Both<PlaceholderStage>("StageDogSelection", eStages::DogSelection);
    Both<PlaceholderStage>("StageDogDressing", eStages::DogDressing);
    Templates::Register("PlaceholderDressingDoll", DressingDoll);
    Offer("DressingDoll", DressingDoll);
    // These four are bare named nodes without components, enough for code that only needs the
    // object to exist.
    Offer("DressingDog", [](Node* parent) { return Plain("DressingDog", parent); });
    Offer("StageBoyDressing", [](Node* parent) { return Plain("StageBoyDressing", parent); });
    Offer("ShoppingItemsHandler", [](Node* parent) { return Plain("ShoppingItemsHandler", parent); });
    Offer("BeachClothesHandler", [](Node* parent) { return Plain("BeachClothesHandler", parent); });
}

}  // namespace PlaceholderTemplates
