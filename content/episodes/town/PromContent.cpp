/*
 * Assembles the prom as a node tree in code, checks it and registers it as a template along with
 * its scripted player. One root carries the environment and its three stages, and figures are
 * built once and shared: James's mover serves the first and third stages, Sharon's the second and
 * third. AddDj makes Jack with his slider and hands back the two nodes Build has to wire. Check
 * runs the same Build and tests the relations between the parts, with KnobRange turning the knob's
 * limits into its frame's space.
 */
#include "content/episodes/town/PromContent.h"

#include <algorithm>

#include "content/autoplay/episodes/AutoplayProm.h"
#include "content/dressing/BoyDressingContent.h"
#include "content/dressing/GirlFriendDressingContent.h"
#include "content/dressing/PageBookDressing.h"
#include "content/episodes/EnvironmentKit.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "environments/DollMover.h"
#include "environments/prom/EnvironmentProm.h"
#include "environments/prom/PromBoyTapInteraction.h"
#include "environments/prom/PromDressedBoy.h"
#include "environments/prom/PromFirstStage.h"
#include "environments/prom/PromSecondStage.h"
#include "environments/prom/PromSharonTapInteraction.h"
#include "environments/prom/PromSpeedController.h"
#include "environments/prom/PromThirdStage.h"
#include "framework/config/GameConfig.h"

using engine::Node;
using EnvironmentKit::Bubble;
using EnvironmentKit::Place;

namespace PromContent {

namespace {

struct Table {
    // The view centres on x 3.5, so the other x values are best read against that and not against
    // 0.
    glm::vec3 Camera{3.5f, 0, 0};
    std::vector<Bubble> Arrival{{"舞会开始啦！"}, {"我的舞伴在哪里呢？"}};
    std::vector<Bubble> JamesHere{{"你今晚真美！"}, {"不过我还没换好衣服……"}};
    std::vector<Bubble> BoyDressed{{"哇，好帅气！"}};
    std::vector<Bubble> SharonHere{{"嗨！我也来参加舞会了。"}, {"帮我也打扮一下吧！"}};
    std::vector<Bubble> SharonDressed{{"太漂亮了，谢谢你！"}, {"我们一起去跳舞吧！", true}};
    glm::vec3 BubblesPos{1.5f, 4.4f, -1.2f};
    glm::vec3 Doll{0.6f, -2.2f, -0.5f};
    // The doll and James end up at one height, 1.8 apart, around the view's centre: (2.6 + 4.4) /
    // 2 = 3.5. Move one and the other should follow.
    glm::vec3 DollCenter{2.6f, -3.0f, -0.5f};
    glm::vec3 James{-3.5f, -2.4f, -0.5f};
    glm::vec3 JamesTarget{2.4f, -1.6f, -0.5f};
    glm::vec3 JamesCenter{4.4f, -3.0f, -0.5f};
    // Starts at James's x, 7 units left of the view's centre.
    glm::vec3 Sharon{-3.5f, -3.0f, -0.6f};
    glm::vec3 SharonTarget{5.8f, -2.2f, -0.6f};
    glm::vec3 SharonInitial{6.6f, -4.6f, -0.6f};
    // One party light per entry, each 5 units to the right of the one before.
    std::vector<float> LightRates{24, 14};
    // Must stay above half the knob's largest local x. With a range of 0 to 2.2 that bound is 1.1.
    float Speed = 30;
    float MaxY = 0.6f;
    float XRotMax = 12;
    glm::vec3 NextButton{3.5f, -7.4f, -1};
};
const Table Prom;

// Jack and his slider, in the environment's space; the slider's frame has local x 0 at world x 5.9.
struct DjTable {
    glm::vec3 Jack{6.5f, 3.0f, -0.3f};
    glm::vec3 Slider{5.9f, 1.4f, -0.5f};
    // The middle of the knob's travel from 0 to 2.2, which is world x 7.0.
    float KnobStart = 1.1f;  // local x in the frame
    // Centred on the same world x 7.0. At 9 wide it spans 2.5 to 11.5, well past both ends of the
    // knob's travel, so a drag that overshoots still meets it.
    glm::vec3 DragPlane{7.0f, 1.4f, 0.4f};
    glm::vec3 DragPlaneSize{9.0f, 4.0f, 0.1f};
};
const DjTable Desk;

// The tap, its collider and the hand all belong to the figure's own node, so they move with it.
// Tap can be any component with the three fields set here.
template <class Tap>
Tap* MakeTappable(Node* figure, glm::vec3 size) {
    auto* tap = figure->AddComponent<Tap>();
    // Check reports a tap that is not connected.
    tap->IsConnected = true;
    auto* box = figure->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    tap->SelfCollider = box;
    tap->TutorialHand = EnvironmentKit::AddSprite(figure, "Tutorial Hand", "TutorialHand", 0.8f,
                                                  EnvironmentKit::HandOrder, {0.5f, -0.5f, -0.2f})
                            ->GetNode();
    return tap;
}

// A figure: the mover on its node, its body (child 0) holding what `look` is, the plain look shown
// before dressing, the dressed body and one outfit object per piece of its wardrobe.
PromDressedBoy* Dressed(Node* look, const std::string& name, const std::string& plainSprite,
                        const std::string& bodySprite, const std::vector<PageBookDressing::PieceRow>& pieces) {
    // Sharon uses this same component, despite the field names. At the start only the plain look
    // shows: the dressed body and all the pieces are switched off.
    auto* figure = look->AddComponent<PromDressedBoy>();
    figure->_closed = EnvironmentKit::AddSprite(look, name + " Plain", plainSprite, 3.2f)->GetNode();
    figure->_boy = EnvironmentKit::AddSprite(look, name + " Dressed", bodySprite, 3.2f);
    figure->_boy->GetNode()->SetActive(false);
    // The row's name serves as both node name and sprite, and _clothes keeps the order of the
    // rows, so an index into one fits the other.
    for (const auto& row : pieces) {
        Node* piece =
            EnvironmentKit::AddSprite(look, row.name, row.name, 1.6f, EnvironmentKit::PropOrder + 1)->GetNode();
        piece->SetActive(false);
        figure->_clothes.emplace_back(piece);
    }
    return figure;
}

// Turns the configured layer mask into the index SetLayer takes, using the lowest set bit: a mask
// of 256 gives 8, and 6 gives 1. Without a config the mask is 1, so the index is 0; an empty mask
// also ends at 0.
int DragLayerIndex() {
    auto* config = TulvoSDK::GameConfig::Instance();
    // Unsigned, so that testing bit 31 is well defined.
    auto mask = static_cast<uint32_t>(config ? config->Game.DragLayer : 1);
    for (int i = 0; i < 32; ++i)
        if (mask & (1u << i)) return i;
    return 0;
}

Node* Build(Node* parent) {
    Node* root = Node::Create(TemplateName, parent);
    auto* prom = root->AddComponent<EnvironmentProm>();
    auto* first = root->AddComponent<PromFirstStage>();
    auto* second = root->AddComponent<PromSecondStage>();
    auto* third = root->AddComponent<PromThirdStage>();
    // The list follows the order of the story, and Check expects exactly three entries.
    prom->_stages = {first, second, third};
    EnvironmentKit::AddPlaces(*prom, glm::vec3(0), Prom.Camera);
    // Holds the figures, bubbles and backdrop. The next button goes under the root instead, so
    // moving or hiding this node leaves the button alone.
    Node* scene = Node::Create("Prom Scene", root);
    prom->_environmentBase = scene;
    EnvironmentKit::AddSprite(scene, "Backdrop", "PromHall", 12, EnvironmentKit::BackdropOrder,
                              Prom.Camera + glm::vec3(0, 0, 1));

    first->_popupSpawnerFirst = EnvironmentKit::AddBubbles(scene, "Arrival Bubbles", Prom.Arrival, Prom.BubblesPos);
    first->_popupSpawnerSecond =
        EnvironmentKit::AddBubbles(scene, "James Here Bubbles", Prom.JamesHere, Prom.BubblesPos);
    second->_popupSpawnerFirst =
        EnvironmentKit::AddBubbles(scene, "Boy Dressed Bubbles", Prom.BoyDressed, Prom.BubblesPos);
    second->_popupSpawnerSecond =
        EnvironmentKit::AddBubbles(scene, "Sharon Here Bubbles", Prom.SharonHere, Prom.BubblesPos);
    third->_popupSpawnerFirst =
        EnvironmentKit::AddBubbles(scene, "Sharon Dressed Bubbles", Prom.SharonDressed, Prom.BubblesPos);

    // The doll: her place under her body.
    Node* doll = Place(scene, "Prom Doll", Prom.Doll);
    // The mover drives the outer node and the body hangs inside it, so a motion of the body adds
    // to the walk without disturbing it. The doll's place sits under the body and follows both.
    third->_doll = doll->AddComponent<DollMover>();
    Node* dollBody = Node::Create("Prom Doll Body", doll);
    prom->DollTargetPos->SetParent(dollBody, false);
    prom->DollTargetPos->SetLocalPosition(glm::vec3(0));
    third->_dollCenterPos = Place(scene, "Doll Center Pos", Prom.DollCenter);

    // James: he dances on "James Dance" (its world rotation is (90, 0, sway)); his look stands upright in it.
    Node* james = Place(scene, "James", Prom.James);
    first->_james = james->AddComponent<DollMover>();
    // The same mover the first stage uses, so the third stage carries on from wherever James was
    // left.
    third->_dollMale = first->_james;
    Node* jamesBody = Node::Create("James Body", james);
    Node* dance = Node::Create("James Dance", jamesBody);
    dance->SetLocalEulerAngles({90, 0, 0});
    prom->_boyCharacter = dance;
    // Cancels the parent's turn about x (90 - 90 = 0), so the sprites below keep their normal
    // facing while the dance node is at rest.
    Node* upright = Node::Create("James Upright", dance);
    upright->SetLocalEulerAngles({-90, 0, 0});
    prom->_promDressedBoy = Dressed(upright, "James", "JamesPlain", "BoyDoll", BoyDressingContent::Pieces());
    // One order above the outfit pieces, so the hair is drawn over the clothes.
    prom->_promDressedBoy->_boyHair = EnvironmentKit::AddSprite(upright, "James Hair", "BoyHair", 1.4f,
                                                                EnvironmentKit::PropOrder + 2, {0, 1.2f, -0.05f});
    // The tap and its box go on the outer node, above the dance node, so the box does not turn
    // when he sways.
    second->_promBoy = MakeTappable<PromBoyTapInteraction>(james, {2.2f, 3.2f, 0.4f});
    first->_jamesTargetPos = Place(scene, "James Target Pos", Prom.JamesTarget);
    third->_dollMaleCenterPos = Place(scene, "James Center Pos", Prom.JamesCenter);

    // Sharon.
    Node* sharon = Place(scene, "Sharon", Prom.Sharon);
    second->_sharon = sharon->AddComponent<DollMover>();
    third->_sharon = second->_sharon;
    Node* sharonBody = Node::Create("Sharon Body", sharon);
    // Her look sits directly on the body, with no dance node between, and no separate hair is set.
    prom->_promDressedGirl =
        Dressed(sharonBody, "Sharon", "SharonPlain", "SharonDoll", GirlFriendDressingContent::Pieces());
    third->_promGirl = MakeTappable<PromSharonTapInteraction>(sharon, {2.2f, 3.2f, 0.4f});
    second->_sharonTargetPos = Place(scene, "Sharon Target Pos", Prom.SharonTarget);
    third->_sharonInitialPos = Place(scene, "Sharon Initial Pos", Prom.SharonInitial);

    // Jack, hidden until the dance, with the knob, its drag plane and the party lights.
    auto [jack, knob] = AddDj(scene);
    third->_jack = jack;
    prom->_djbuttonTop = knob;
    // The lights hang under Jack and are hidden with him. Their x is local: -4 and 1 become 2.5
    // and 7.5 in the scene, as he stands at 6.5.
    for (size_t i = 0; i < Prom.LightRates.size(); ++i) {
        Node* node =
            Place(jack, "Party Lights " + std::to_string(i), {-4.0f + 5.0f * static_cast<float>(i), 1.0f, -0.2f});
        auto* lights = node->AddComponent<engine::ParticleSystem>();
        lights->rateOverTime = Prom.LightRates[i];
        lights->startLifetime = 1.2f;
        lights->startSpeed = 2;
        lights->startSize = 0.25f;
        lights->sprite = "PartyLight";
        prom->_particleSystems.emplace_back(lights);
    }
    // Runs after the lights are listed: Build never writes _initialEmissions, and Check wants one
    // entry per light.
    prom->SetRef();
    prom->_speed = Prom.Speed;
    prom->_maxY = Prom.MaxY;
    prom->_xRotMax = Prom.XRotMax;
    // Also hides the knob, the drag plane and the lights, since all of them are below him.
    jack->SetActive(false);

    EnvironmentKit::AddNextButton(*prom, root, Prom.NextButton);
    return root;
}

}  // namespace

// Needs only a parent node, and leaves Jack active; hiding him is up to the caller. The desk's
// positions fit if the parent's space matches the environment's.
Dj AddDj(Node* parent) {
    Node* jack =
        EnvironmentKit::AddSprite(parent, "Jack", "DJJack", 2.6f, EnvironmentKit::PropOrder, Desk.Jack)->GetNode();
    // The table gives the slider in the environment's space, so Jack's position is taken off: x
    // becomes 5.9 - 6.5 = -0.6. This holds while his node is neither turned nor scaled.
    Node* slider = Place(jack, "DJ Slider", Desk.Slider - Desk.Jack);
    // The offset of 1.1 centres the track on the knob's travel from 0 to 2.2.
    EnvironmentKit::AddSprite(slider, "DJ Slider Track", "DJSlider", 2.4f, EnvironmentKit::PropOrder + 1,
                              {1.1f, 0, 0.05f});
    Node* knob = EnvironmentKit::AddSprite(slider, "DJ Button Top", "DJKnob", 0.6f, EnvironmentKit::PropOrder + 2,
                                           {Desk.KnobStart, 0, -0.05f})
                     ->GetNode();
    // Wider than the 0.6 given for the knob's sprite, which leaves some margin for the finger.
    knob->AddComponent<engine::BoxCollider>()->SetSize({0.9f, 0.9f, 0.3f});
    auto* controller = knob->AddComponent<PromSpeedController>();
    controller->_tutorial = EnvironmentKit::AddSprite(knob, "Drag Hint", "TutorialHand", 0.8f,
                                                      EnvironmentKit::HandOrder, {0.4f, -0.5f, -0.2f})
                                ->GetNode();
    Node* plane = Place(jack, "DJ Drag Plane", Desk.DragPlane - Desk.Jack);
    // Puts the plane on the configured drag layer, so a ray limited to that layer can hit it.
    plane->SetLayer(DragLayerIndex());
    plane->AddComponent<engine::BoxCollider>()->SetSize(Desk.DragPlaneSize);
    return {jack, knob};
}

// The knob's limits are world x values, while its position is local to the frame. With the frame
// at 5.9, limits of 5.9 and 8.1 become 0 and 2.2. Without a parent, local and world agree and the
// limits are returned unchanged. A mirrored frame gives the larger value first, so callers must
// not assume an order.
glm::vec2 KnobRange(const Node& knob) {
    const Node* frame = knob.Parent();
    if (!frame) return {PromSpeedController::MinX, PromSpeedController::MaxX};
    return {frame->InverseTransformPoint({PromSpeedController::MinX, 0, 0}).x,
            frame->InverseTransformPoint({PromSpeedController::MaxX, 0, 0}).x};
}

std::vector<std::string> Check() {
    std::vector<std::string> faults;
    EnvironmentKit::CheckHolder holder("Prom Content Check");
    auto* prom = Build(holder.Get())->GetComponent<EnvironmentProm>();
    if (prom->_stages.size() != 3) faults.push_back("the prom needs three stages");
    for (auto& stage : prom->_stages)
        if (!stage) faults.push_back("a prom stage is missing");
    Node* knob = prom->_djbuttonTop.Get();
    // The knob must have this very prom among its ancestors. The range tests below need a knob, so
    // they are skipped when this fails.
    if (!knob || knob->GetComponentInParent<EnvironmentProm>() != prom) {
        faults.push_back("the DJ knob has no prom above it");
    } else {
        glm::vec2 range = KnobRange(*knob);
        float kMin = range.x, kMax = range.y;
        // Takes the smaller end, whichever side it is on. A frame moved right to 6.5 would give
        // 5.9 - 6.5 = -0.6 and be reported.
        if (std::min(kMin, kMax) < 0) faults.push_back("the DJ knob's frame gives k below 0 within 5.9 to 8.1");
        if (prom->_speed <= std::max(kMin, kMax) / 2)
            faults.push_back("the dance's _speed must exceed half the largest k");
        // Otherwise hiding Jack would leave the knob on screen.
        if (!knob->IsChildOf(prom->GetComponent<PromThirdStage>()->_jack.Get()))
            faults.push_back("the DJ knob must be under Jack");
    }
    if (prom->_initialEmissions.size() != prom->_particleSystems.size())
        faults.push_back("one emission entry per party light is needed");
    // Listing both as base pointers lets one loop test two different tap types; a null entry is
    // caught before its fields are read.
    for (TapInteraction* tap :
         std::initializer_list<TapInteraction*>{prom->GetComponent<PromSecondStage>()->_promBoy.Get(),
                                                prom->GetComponent<PromThirdStage>()->_promGirl.Get()})
        if (!tap || !tap->IsConnected || tap->HasSecondTap)
            faults.push_back("the boy and Sharon must be connected taps without a second tap");
    if (!prom->DollTargetPos || !prom->DollTargetPos->IsChildOf(prom->GetComponent<PromThirdStage>()->_doll->GetNode()))
        faults.push_back("the doll's place is not under the prom doll");
    return faults;
}

// Registers the builder and the scripted player together, so one call sets up both.
void Register() {
    engine::Templates::Register(TemplateName, Build);
    AutoplayProm::Register();
}

}  // namespace PromContent
