/*
 * Builds the summer episode's node tree from one constant table: a greeting, a lemonade glass and
 * a swim ring, both tappable. Each prop is given the nodes it moves between, such as a stand and a
 * drinking spot, so positions live in the table and the prop scripts only hold references. Bubbles
 * start hidden, and the ring's floating motion is built stopped.
 */
#include "content/episodes/outdoors/SummerContent.h"

#include "content/autoplay/episodes/AutoplayOutings.h"
#include "content/episodes/EnvironmentKit.h"
#include "engine/core/building/Templates.h"
#include "environments/summer/EnvironmentSummer.h"
#include "framework/motion/Mover.h"
#include "levelflow/helpers/PopupController.h"

using engine::Node;
using EnvironmentKit::Place;

namespace SummerContent {

namespace {

struct Table {
    glm::vec3 DollPos{-1.5f, -0.5f, 0};
    const char* Greeting = "好热呀，来杯冰柠檬水吧！";
    glm::vec3 GreetingPos{-1.5f, 2.4f, -0.5f};
    glm::vec3 GlassStand{2.8f, -2.6f, -0.1f};
    glm::vec3 GlassDrinkPos{-0.6f, -0.2f, -0.3f};
    const char* GlassLine = "真解渴！去游泳吧！";
    glm::vec3 GlassBubblePos{-1.5f, 3.3f, -0.5f};
    glm::vec3 RingStand{3.0f, -4.4f, -0.1f};
    glm::vec3 RingWater{-1.5f, -4.8f, -0.2f};
    glm::vec3 RingFloatTo{1.5f, -5.0f, -0.2f};  // back and forth on the water, inside the picture
    float RingFloatSeconds = 3;
    glm::vec3 RingSeat{0, 0.6f, -0.1f};
    glm::vec3 NextButton{0, -7.4f, -0.5f};
};
// Can be constexpr because the table holds only vectors of floats, numbers and string literals; a
// std::vector or std::string list like those in other episodes' tables would call for plain const.
constexpr Table Summer;

// Makes a single bubble with one fixed message. The text is set before the node is switched off,
// so the bubble is complete whenever it is first shown.
PopupController* AddBubble(Node* parent, const std::string& name, const std::string& text, glm::vec3 position) {
    auto* look = EnvironmentKit::AddSprite(parent, name, "SpeechBubble", 1.8f, EnvironmentKit::BubbleOrder, position);
    auto* popup = look->GetNode()->AddComponent<PopupController>();
    popup->_message = text;
    look->GetNode()->SetActive(false);
    return popup;
}

Node* Build(Node* parent) {
    Node* root = Node::Create(TemplateName, parent);
    auto* summer = root->AddComponent<EnvironmentSummer>();
    EnvironmentKit::AddPlaces(*summer, Summer.DollPos);
    Node* place = summer->CameraTargetPos.Get();
    EnvironmentKit::AddSprite(place, "Beach", "SummerBeach", 12, EnvironmentKit::BackdropOrder, {0, 0, 0.5f});
    summer->_popup = AddBubble(place, "Greeting Bubble", Summer.Greeting, Summer.GreetingPos);

    // The stand is an empty node and the glass sits at its origin. The same node is then given to
    // the glass as its initial position, so start and return spot agree.
    Node* stand = Place(place, "Lemonade Stand", Summer.GlassStand);
    auto* glass = EnvironmentKit::AddTapProp<Lemonade>(stand, "Lemonade", "LemonadeGlass", 1.0f, glm::vec3(0));
    glass->IsConnected = true;
    summer->_lemonade = glass;
    glass->_initialPos = stand;
    glass->_targetPos = Place(place, "Lemonade Drink Pos", Summer.GlassDrinkPos);
    // The drink is a child of the glass and travels with it; it sorts one above and lies slightly
    // nearer, so it is drawn over the glass.
    glass->_mask = EnvironmentKit::AddSprite(glass->GetNode(), "Lemonade Drink", "LemonadeDrink", 0.8f,
                                             EnvironmentKit::PropOrder + 1, {0, 0, -0.05f})
                       ->GetNode();
    // Hangs from the camera place rather than the glass, so the bubble stays put when the glass
    // moves.
    glass->_popup = AddBubble(place, "Lemonade Bubble", Summer.GlassLine, Summer.GlassBubblePos);

    auto* ring = EnvironmentKit::AddTapProp<RingController>(place, "Swim Ring", "SwimRing", 1.6f, Summer.RingStand);
    ring->IsConnected = true;
    summer->_ring = ring;
    // The tap prop's own sprite renderer on the same node, not a second picture.
    ring->_spriteRendererInherited = ring->GetNode()->GetComponent<engine::SpriteRenderer>();
    ring->_firstSortingOrder = EnvironmentKit::PropOrder + 10;  // over the doll's legs once she sits in it
    // A child of the ring, so the seat follows wherever the ring goes.
    ring->_dollPos = Place(ring->GetNode(), "Ring Seat", Summer.RingSeat);
    Node* water = Place(place, "Ring Water Pos", Summer.RingWater);
    // The mover sits on the water spot, not on the ring: the spot drifts between x -1.5 and 1.5,
    // three seconds each way, without end.
    auto* floats = water->AddComponent<TulvoSDK::Mover>();
    // Kept off at the start, so the spot has not drifted from its table position before the motion
    // is started through the ring's reference.
    floats->PlayOnEnable = false;
    floats->FinalPosition = Summer.RingFloatTo;
    floats->Duration = Summer.RingFloatSeconds;
    floats->Ease = engine::Ease::InOutSine;
    floats->LoopCount = -1;
    floats->LoopType = engine::LoopType::Yoyo;
    ring->_targetPos = water;
    ring->_mover = floats;

    EnvironmentKit::AddNextButton(*summer, root, Summer.NextButton);
    return root;
}

}  // namespace

void Register() {
    engine::Templates::Register(TemplateName, Build);
    AutoplayOutings::Register(eEnvironments::Summer);
}

}  // namespace SummerContent
