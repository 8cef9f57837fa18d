/*
 * Builds the pub scene as a node tree and registers its builder as a template. Build creates the
 * root with its EnvironmentPub component, then passes them down to the helpers for the shelf, the
 * glass and the straws, which add nodes and fill in the component's references as they go. Places
 * and colours come from the constants and tables at the top. Register also runs Check, which holds
 * the configured number of bottles against what the glass can show.
 */
#include "content/episodes/town/PubContent.h"

#include <algorithm>

#include "content/autoplay/AutoplayEnvironment.h"
#include "content/autoplay/episodes/AutoplayPub.h"
#include "content/episodes/EnvironmentKit.h"
#include "content/scenes/PhoneContent.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "engine/physics/BoxCollider.h"
#include "environments/phone/PubPhoneNotification.h"
#include "environments/pub/EnvironmentPub.h"
#include "environments/pub/EnvironmentPubBottle.h"
#include "environments/pub/EnvironmentPubBottleZone.h"
#include "environments/pub/EnvironmentPubGlass.h"
#include "environments/pub/EnvironmentPubPipe.h"
#include "environments/pub/EnvironmentPubPipes.h"
#include "framework/config/GameConfig.h"
#include "levelflow/helpers/PopupSpawner.h"

using engine::Node;
using EnvironmentKit::AddSprite;
using EnvironmentKit::Bubble;

namespace PubContent {

namespace {

// Where things stand, in the root's space; the environment camera frames about 10.8 x 19.2 units.
constexpr glm::vec3 DollPos{-2.4f, -1, -0.5f};
constexpr glm::vec3 NextButtonPos{2.6f, -6, -1};
constexpr glm::vec3 BubblesPos{-2.0f, 3.4f, -1.2f};
constexpr glm::vec3 ShelfPos{1.6f, 2.6f, -0.2f};
constexpr glm::vec3 ShelfSize{5.0f, 2.4f, 0.4f};
constexpr glm::vec3 GlassPos{0.9f, -2.6f, -0.3f};
constexpr float GlassSize = 1.4f;
constexpr float DrinkHeight = 1.1f;                      // world height of the full drink (15 mask steps)
constexpr glm::vec3 GlassDrinkPos{-1.7f, -0.4f, -0.6f};  // at the doll's lips
constexpr glm::vec3 PourOffset{0.9f, 1.7f, -0.1f};       // from the glass
constexpr float PourTilt = 125;                          // degrees
constexpr glm::vec3 StrawsPos{3.4f, -2.6f, -0.3f};
constexpr glm::vec3 NotificationPos{0, 4.6f, -2};
constexpr glm::vec3 PhonePos{0.6f, -0.8f, -2};
constexpr float BackdropSize = 12;

// One bottle on the shelf. The name is also the prefix of its body node, and the colour tints both
// the liquid in the bottle and the drops it pours.
struct BottleRow {
    const char* name;
    engine::Color color;
};
const std::vector<BottleRow> Bottles = {
    {"Bottle Red", {0.9f, 0.15f, 0.2f, 1}},
    {"Bottle Blue", {0.15f, 0.35f, 0.95f, 1}},
    {"Bottle Yellow", {0.98f, 0.85f, 0.2f, 1}},
    {"Bottle Green", {0.2f, 0.8f, 0.35f, 1}},
};
// Must stay above the 0.8 width of a bottle's collider. At 1.15 there is a gap of 0.35 between
// neighbours; below 0.8 the boxes would overlap and a tap could hit either bottle.
constexpr float BottleSpacing = 1.15f;

const std::vector<const char*> Straws = {"Straw Pink", "Straw Striped"};

const std::vector<Bubble> OpeningBubbles = {{"今晚的酒吧好热闹！"}, {"我来调一杯特别的饮料吧。"}};
const std::vector<Bubble> AfterDrinkBubbles = {{"哇，太好喝了！"}, {"咦，好像有人给我发消息了。", true}};

// The outer node keeps the logic and the collider, while the child body carries the sprite, the
// liquid and the spout. Moving or tilting the body therefore takes the art and the pour along but
// leaves the tap area on the shelf.
EnvironmentPubBottle* AddBottle(Node* shelf, const BottleRow& row, glm::vec3 at) {
    Node* node = Node::Create(row.name, shelf);
    node->SetLocalPosition(at);
    auto* bottle = node->AddComponent<EnvironmentPubBottle>();
    bottle->IsConnected = true;  // the shelf's tap arms them
    auto* box = node->AddComponent<engine::BoxCollider>();
    box->SetSize({0.8f, 1.8f, 0.4f});
    bottle->SelfCollider = box;
    Node* body =
        AddSprite(node, row.name + std::string(" Body"), "PubBottle", 1.8f, EnvironmentKit::PropOrder)->GetNode();
    bottle->_targetTransform = body;
    auto* liquid =
        AddSprite(body, "Liquid", "PubBottleLiquid", 1.0f, EnvironmentKit::PropOrder + 1, {0, -0.3f, -0.05f});
    liquid->SetColor(row.color);
    bottle->_liquidSprite = liquid;
    Node* spout = Node::Create("Pour", body);
    spout->SetLocalPosition({0, 0.9f, -0.05f});
    auto* pour = spout->AddComponent<engine::ParticleSystem>();
    // The pour stays off until something starts it, and as it loops, it then runs until something
    // stops it.
    pour->playOnAwake = false;
    pour->looping = true;
    pour->rateOverTime = 40;
    pour->startSpeed = 0.5f;
    pour->startLifetime = 0.6f;
    pour->startSize = 0.08f;
    pour->gravity = {0, -9, 0};
    pour->startColor = row.color;
    // In world space, drops that have left the spout keep falling on their own; in local space
    // they would swing along with the tilting bottle.
    pour->simulationSpace = engine::ParticleSimulationSpace::World;
    pour->sortingOrder = EnvironmentKit::PropOrder + 3;
    bottle->_waterParticle = pour;
    return bottle;
}

// Builds the shelf's zone with its bottles and hints, and also sets the pouring pose on `pub`,
// since that pose depends on the glass's place and not on the shelf's.
void AddShelf(EnvironmentPub& pub, Node* root) {
    Node* shelf =
        AddSprite(root, "Bottle Shelf", "PubShelf", ShelfSize.x, EnvironmentKit::PropOrder - 5, ShelfPos)->GetNode();
    auto* zone = shelf->AddComponent<EnvironmentPubBottleZone>();
    zone->ManualActivate = true;  // opened when the opening bubbles close
    auto* box = shelf->AddComponent<engine::BoxCollider>();
    box->SetSize(ShelfSize);
    zone->SelfCollider = box;
    zone->TutorialHand =
        AddSprite(shelf, "Tutorial Hand", "TutorialHand", 0.8f, EnvironmentKit::HandOrder, {0.8f, -0.6f, -0.4f})
            ->GetNode();
    zone->TutorialHand->SetActive(false);
    // In the root's space this is (0.8, 0.2), about midway between the shelf at y 2.6 and the
    // glass at y -2.6.
    Node* zoom = Node::Create("Shelf Zoom", shelf);
    zoom->SetLocalPosition({-0.8f, -2.4f, 0});  // the shelf and the glass below it
    zone->ZoomPos = zoom;
    // Centres the row on the shelf for any number of bottles. Four bottles give left = -1.15 * 3 /
    // 2 = -1.725, so they stand at -1.725, -0.575, 0.575 and 1.725.
    float left = -BottleSpacing * static_cast<float>(Bottles.size() - 1) / 2;
    for (size_t i = 0; i < Bottles.size(); ++i) {
        auto* bottle = AddBottle(shelf, Bottles[i], {left + BottleSpacing * static_cast<float>(i), 0, -0.2f});
        // Both lists grow in the same pass, so index i means the same bottle in each; keep the two
        // lines together.
        zone->TapInteractions.emplace_back(bottle);
        zone->_bottles.emplace_back(bottle->GetNode());
    }
    zone->_regularHint =
        AddSprite(shelf, "Shelf Hint", "ShelfHint", 1.0f, EnvironmentKit::HandOrder, {0, 1.6f, -0.4f})->GetNode();
    zone->_regularHint->SetActive(false);
    zone->_movingHint =
        AddSprite(shelf, "Bottle Hint", "TutorialHand", 0.8f, EnvironmentKit::HandOrder, {0, -0.6f, -0.5f})->GetNode();
    zone->_movingHint->SetActive(false);
    // Comes to (1.8, -0.9, -0.4), above and to the right of the glass. It hangs on the root, so it
    // stays put while a bottle's body moves.
    Node* pose = Node::Create("Bottle Target Pos", root);
    pose->SetLocalPosition(GlassPos + PourOffset);
    pose->SetLocalEulerAngles({0, 0, PourTilt});
    pub.BottleTargetPos = pose;
}

// The drink is a stack of masks, each scaled in y to show its layer up to a given step. The glass
// also carries the straw's target, which it hands to `pub`.
EnvironmentPubGlass* AddGlass(EnvironmentPub& pub, Node* root) {
    auto* glass = EnvironmentKit::AddTapProp<EnvironmentPubGlass>(root, "Pub Glass", "PubGlass", GlassSize, GlassPos);
    glass->IsConnected = true;  // armed by its last layer
    Node* node = glass->GetNode();
    // The drink's own space: one unit of y is one mask step, from the glass's bottom.
    Node* drink = Node::Create("Drink", node);
    drink->SetLocalPosition({0, -0.55f, -0.05f});
    // Squeezes FullHeight steps into DrinkHeight units: with 15 steps, one step is 1.1 / 15, about
    // 0.073 units.
    drink->SetLocalScale({1, DrinkHeight / EnvironmentPubGlass::FullHeight, 1});
    for (int i = 0; i < GlassLayers; ++i) {
        Node* mask = Node::Create("Mask " + std::to_string(i), drink);
        // Height zero hides the layer until it is poured. The liquid's centre sits 0.5 above the
        // mask's origin, so scaling grows it upwards from the bottom: at scale 3 the centre is at
        // step 1.5 and the top at step 3.
        mask->SetLocalScale({1, 0, 1});
        // Earlier layers draw over later ones, so each shows from the layer below it to its own top.
        auto* layer = AddSprite(mask, "Liquid " + std::to_string(i), "PubLiquid", 1.0f,
                                EnvironmentKit::PropOrder + 1 + GlassLayers - i, {0, 0.5f, 0});
        glass->Liquids.push_back({layer, mask});
    }
    // One sprite over the full height for the mixed drink, hidden at first. Its order is one below
    // the last layer's, so layers still showing cover it.
    Node* big = Node::Create("Big Mask", drink);
    big->SetLocalScale({1, static_cast<float>(EnvironmentPubGlass::FullHeight), 1});
    AddSprite(big, "Drink Mix", "PubLiquid", 1.0f, EnvironmentKit::PropOrder + 1, {0, 0.5f, 0});
    big->SetActive(false);
    glass->_bigMask = big;
    // A child of the root and not of the glass, or the target would move away as the glass moves
    // towards it.
    Node* target = Node::Create("Glass Target Pos", root);
    target->SetLocalPosition(GlassDrinkPos);
    glass->_glassTargetPos = target;
    // A child of the glass, so a straw's target follows the glass wherever it goes.
    Node* strawSpot = Node::Create("Pipe Target Pos", node);
    strawSpot->SetLocalPosition({0.25f, 0.5f, -0.1f});
    pub.PipeTargetPos = strawSpot;
    return glass;
}

void AddStraws(Node* root) {
    Node* node = Node::Create("Straws", root);
    node->SetLocalPosition(StrawsPos);
    auto* zone = node->AddComponent<EnvironmentPubPipes>();
    zone->ManualActivate = true;  // never tapped: the shaken glass arms the straws
    // The straws stand 0.7 apart to the right of the zone's node, at x 3.4 and 4.1 in the root's
    // space.
    for (size_t i = 0; i < Straws.size(); ++i) {
        auto* straw = EnvironmentKit::AddTapProp<EnvironmentPubPipe>(node, Straws[i], "PubStraw", 1.2f,
                                                                     {0.7f * static_cast<float>(i), 0, -0.1f});
        straw->IsConnected = true;
        straw->_pipe = straw->GetNode()->GetComponent<engine::SpriteRenderer>();
    }
    // Called after the loop, when the straws are already under this node.
    zone->SetRef();
}

Node* Build(Node* parent) {
    Node* root = Node::Create("EnvironmentPub", parent);
    auto* pub = root->AddComponent<EnvironmentPub>();
    // Must come before the backdrop, which is attached to CameraTargetPos on the next line.
    EnvironmentKit::AddPlaces(*pub, DollPos);
    AddSprite(pub->CameraTargetPos.Get(), "Backdrop", "PubBG", BackdropSize, EnvironmentKit::BackdropOrder, {0, 0, 1});
    AddSprite(root, "Bar Counter", "PubCounter", 8, EnvironmentKit::PropOrder - 6, {1.2f, -3.6f, 0});
    EnvironmentKit::AddNextButton(*pub, root, NextButtonPos);
    AddShelf(*pub, root);
    AddGlass(*pub, root);
    AddStraws(root);
    pub->_popupSpawner = EnvironmentKit::AddBubbles(root, "Pub Opening Bubbles", OpeningBubbles, BubblesPos);
    pub->_afterDrink = EnvironmentKit::AddBubbles(root, "Pub After Drink Bubbles", AfterDrinkBubbles, BubblesPos);
    auto phone = PhoneContent::AddPhone(root, NotificationPos, PhonePos);
    pub->_messageInteraction = phone.notification;
    return root;
}

}  // namespace

void Register() {
    engine::Templates::Register("EnvironmentPub", Build);
    AutoplayEnvironment::Register(eEnvironments::Pub, [] { return std::make_unique<AutoplayPub>(); });
    // Faults are only logged: the template stays registered and loading goes on.
    for (const auto& fault : Check()) engine::Log::Error("[PubContent] " + fault);
}

std::vector<std::string> Check() {
    std::vector<std::string> faults;
    auto* config = TulvoSDK::GameConfig::Instance();
    // Without a configuration there is nothing to compare, so the result is empty, just as when
    // all is well.
    if (!config) return faults;
    int target = config->Environments.Pub.TargetBottleAmount;
    // The limit is the smaller of the layers and the mask steps. With 7 layers and 15 steps it is
    // 7, so a target of 7 passes and 8 is reported. The number of bottles on the shelf plays no
    // part.
    int most = std::min(GlassLayers, EnvironmentPubGlass::FullHeight);
    if (target < 1 || target > most)
        faults.push_back("Environments.Pub.TargetBottleAmount is " + std::to_string(target) + ", outside [1, " +
                         std::to_string(most) + "] (the glass has " + std::to_string(GlassLayers) + " layers)");
    return faults;
}

}  // namespace PubContent
