/*
 * Builds the home environment node by node and stores the pieces in the fields of one
 * EnvironmentHome component, so that component reaches its props through references and not by
 * name. Positions and bubble texts come from one constant table. The template registry receives
 * Build as a function, and Check runs the same Build under a holder and returns what is absent or
 * not armed as text. A new prop is covered by the load check only once Check looks at its field.
 */
#include "content/scenes/HomeContent.h"

#include "content/dressing/BoyDressingContent.h"
#include "content/episodes/EnvironmentKit.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "environments/DollMover.h"
#include "environments/home/EnvironmentHome.h"
#include "environments/home/EnvironmentHomeFireplace.h"
#include "environments/home/HomeGate.h"
#include "environments/prom/PromBoyTapInteraction.h"
#include "environments/prom/PromDressedBoy.h"
#include "stages/selection/DogWof.h"

using engine::Node;
using EnvironmentKit::Bubble;
using EnvironmentKit::Place;

namespace HomeContent {

namespace {

// These places go to helpers that take the Home Scene node as the parent, except NextButton, which
// is passed with the template's root. The three bubble groups share BubblesPos, so moving it moves
// all three.
struct Table {
    std::vector<Bubble> BeforeDog{{"今天好冷呀。"}, {"先把壁炉点起来吧！"}};
    std::vector<Bubble> AfterDog{{"小狗也觉得好暖和。"}, {"咦，好像有人敲门？"}};
    std::vector<Bubble> AfterJames{{"你穿得真帅！"}, {"我们坐下来聊聊天吧。"}};
    glm::vec3 BubblesPos{-1.2f, 4.2f, -1.2f};
    glm::vec3 Fireplace{2.8f, 1.2f, -0.2f};
    glm::vec3 Sofa{1.6f, -2.2f, 0.2f};
    glm::vec3 Dog{4.0f, -4.4f, -0.3f};
    std::vector<glm::vec3> DogJumps{{3.0f, -3.0f, -0.3f}, {2.0f, -1.8f, -0.3f}};
    glm::vec3 Gate{-3.8f, -4.6f, -0.2f};
    glm::vec3 Girl{-0.6f, -1.4f, -0.4f};
    glm::vec3 GirlGate{-2.6f, -4.4f, -0.4f};
    glm::vec3 GirlChair{0.4f, -2.0f, -0.4f};
    glm::vec3 GirlChairTurn{0, 0, 0};
    glm::vec3 James{-6.5f, -5.2f, -0.5f};
    glm::vec3 JamesCenter{-1.8f, -3.2f, -0.5f};
    glm::vec3 JamesSit{2.6f, -2.0f, -0.5f};
    glm::vec3 NextButton{0, -7.4f, -1};
};
const Table Home;

// Gives the parent a DogWof with three sprites that share one picture and differ by the number in
// their names, such as WofText0 to WofText2. The dog's texts and the knock at the gate both come
// from here, so a change to the ranges or the count affects both.
DogWof* AddTexts(Node* parent, const std::string& name, const std::string& sprite) {
    Node* node = Place(parent, name, {0, 0, -0.3f});
    auto* wof = node->AddComponent<DogWof>();
    wof->_rangeX = {-1.4f, 1.4f};
    wof->_rangeY = {0.9f, 1.8f};
    for (int i = 0; i < 3; ++i) {
        Node* text =
            EnvironmentKit::AddSprite(node, sprite + std::to_string(i), sprite, 0.9f, EnvironmentKit::BubbleOrder)
                ->GetNode();
        // The texts start inactive and stay unseen until something activates them through
        // _wofTexts.
        text->SetActive(false);
        wof->_wofTexts.emplace_back(text);
    }
    return wof;
}

// James: the mover on his node, his body (child 0) with the plain look shown before dressing, the
// dressed body, his hair and one outfit object per piece of the boy's wardrobe.
void AddJames(EnvironmentHome& home, Node* scene) {
    Node* james = Place(scene, "James", Home.James);
    home._james = james->AddComponent<DollMover>();
    // Created before the tutorial hand below, which keeps the body the first child of James. The
    // looks, hair and clothes hang under it and follow its movement.
    Node* body = Node::Create("James Body", james);
    auto* figure = james->AddComponent<PromDressedBoy>();
    figure->_closed = EnvironmentKit::AddSprite(body, "James Plain", "JamesPlain", 3.2f)->GetNode();
    figure->_boy = EnvironmentKit::AddSprite(body, "James Dressed", "BoyDoll", 3.2f);
    // The hair below gets no such call, so it shows with the plain look from the start.
    figure->_boy->GetNode()->SetActive(false);
    figure->_boyHair = EnvironmentKit::AddSprite(body, "James Hair", "BoyHair", 1.4f, EnvironmentKit::PropOrder + 2,
                                                 {0, 1.2f, -0.05f});
    // The row's name serves as both node name and sprite name. Entries land in _clothes in the
    // order of Pieces(), so entry 0 belongs to row 0, and reordering the rows reorders this list.
    for (const auto& row : BoyDressingContent::Pieces()) {
        Node* piece =
            EnvironmentKit::AddSprite(body, row.name, row.name, 1.6f, EnvironmentKit::PropOrder + 1)->GetNode();
        piece->SetActive(false);
        figure->_clothes.emplace_back(piece);
    }
    home._promDressedBoy = figure;
    auto* tap = james->AddComponent<PromBoyTapInteraction>();
    tap->IsConnected = true;
    auto* box = james->AddComponent<engine::BoxCollider>();
    box->SetSize({2.2f, 3.2f, 0.4f});
    tap->SelfCollider = box;
    tap->TutorialHand = EnvironmentKit::AddSprite(james, "Tutorial Hand", "TutorialHand", 0.8f,
                                                  EnvironmentKit::HandOrder, {0.5f, -0.5f, -0.2f})
                            ->GetNode();
    home._promBoy = tap;
    // Both targets are children of the scene and not of James, so they stay put while he moves. In
    // x he starts at -6.5, the centre is at -1.8 and the seat at 2.6.
    home._jamesTargetPos = Place(scene, "James Center Pos", Home.JamesCenter);
    home._jamesSitPos = Place(scene, "James Sit Pos", Home.JamesSit);
}

Node* Build(Node* parent) {
    Node* root = Node::Create(TemplateName, parent);
    auto* home = root->AddComponent<EnvironmentHome>();
    EnvironmentKit::AddPlaces(*home, glm::vec3(0));
    Node* scene = Node::Create("Home Scene", root);
    home->_environmentBase = scene;
    EnvironmentKit::AddSprite(scene, "Backdrop", "HomeLivingRoom", 12, EnvironmentKit::BackdropOrder, {0, 0, 1});
    EnvironmentKit::AddSprite(scene, "Sofa", "HomeSofa", 3.2f, EnvironmentKit::BackdropOrder + 2, Home.Sofa);

    home->_popupsBeforeDog = EnvironmentKit::AddBubbles(scene, "Before Dog Bubbles", Home.BeforeDog, Home.BubblesPos);
    home->_popupsAfterDog = EnvironmentKit::AddBubbles(scene, "After Dog Bubbles", Home.AfterDog, Home.BubblesPos);
    home->_popupsAfterJames =
        EnvironmentKit::AddBubbles(scene, "After James Bubbles", Home.AfterJames, Home.BubblesPos);

    auto* fireplace =
        EnvironmentKit::AddTapProp<EnvironmentHomeFireplace>(scene, "Fireplace", "HomeFireplace", 2.4f, Home.Fireplace);
    fireplace->IsConnected = true;
    fireplace->_fire = EnvironmentKit::AddSprite(fireplace->GetNode(), "Fire", "HomeFire", 1.2f,
                                                 EnvironmentKit::PropOrder + 1, {0, -0.4f, -0.1f});
    // The fire is active but fully transparent, so lighting it is a matter of raising the alpha.
    fireplace->_fire->SetAlpha(0);
    Node* sparks = Place(fireplace->GetNode(), "Sparks", {0, -0.2f, -0.2f});
    auto* particles = sparks->AddComponent<engine::ParticleSystem>();
    // Keeps the sparks from starting with the scene. Once played, 12 particles a second living 0.8
    // seconds give about 10 alive at a time.
    particles->playOnAwake = false;
    particles->rateOverTime = 12;
    particles->startLifetime = 0.8f;
    particles->startSpeed = 1;
    particles->startSize = 0.2f;
    particles->sprite = "Spark";
    fireplace->_particleSystem = particles;
    home->_fireplace = fireplace;

    Node* dog = EnvironmentKit::AddSprite(scene, "Home Dog", "HomeDog", 1.4f, EnvironmentKit::PropOrder + 3, Home.Dog)
                    ->GetNode();
    home->_dogWof = AddTexts(dog, "Wof", "WofText");
    // Stops at the shorter of the two lists. With three slots and two table entries, slot 2 would
    // stay empty and Check would report "dog jump position 2 is missing".
    for (size_t i = 0; i < home->_dogJumpPositions.size() && i < Home.DogJumps.size(); ++i)
        home->_dogJumpPositions[i] = Place(scene, "Dog Jump Pos " + std::to_string(i), Home.DogJumps[i]);

    auto* gate = EnvironmentKit::AddTapProp<HomeGate>(scene, "Garden Gate", "GardenGate", 2.0f, Home.Gate);
    gate->IsConnected = true;
    // The gate turns about its own node, and the knock texts are children of that node, so they
    // turn with it.
    gate->_gatePivot = gate->GetNode();
    home->_gateTap = gate;
    home->_knock = AddTexts(gate->GetNode(), "Knock", "KnockText");

    // The girl is the doll: her place is under her body, so the carried doll walks and bobs with her.
    Node* girl = Place(scene, "Girl", Home.Girl);
    home->_girl = girl->AddComponent<DollMover>();
    Node* girlBody = Node::Create("Girl Body", girl);
    // DollTargetPos must already be set here. Zeroing the local position after the new parent is
    // set puts the place exactly at the origin of the girl's body.
    home->DollTargetPos->SetParent(girlBody, false);
    home->DollTargetPos->SetLocalPosition(glm::vec3(0));
    home->_girlGatePos = Place(scene, "Girl Gate Pos", Home.GirlGate);
    home->_girlChairPos = Place(scene, "Girl Chair Pos", Home.GirlChair);
    home->_girlChairPos->SetLocalEulerAngles(Home.GirlChairTurn);
    AddJames(*home, scene);

    // The button hangs from the root, outside the node stored as _environmentBase.
    EnvironmentKit::AddNextButton(*home, root, Home.NextButton);
    return root;
}

}  // namespace

std::vector<std::string> Check() {
    std::vector<std::string> faults;
    EnvironmentKit::CheckHolder holder("Home Content Check");
    auto* home = Build(holder.Get())->GetComponent<EnvironmentHome>();
    for (size_t i = 0; i < home->_dogJumpPositions.size(); ++i)
        if (!home->_dogJumpPositions[i]) faults.push_back("dog jump position " + std::to_string(i) + " is missing");
    // Reports at most one fault per prop: a null pointer is caught first, so the flags are read
    // only on a prop that exists.
    auto connected = [&](TapInteraction* tap, const std::string& what) {
        if (!tap)
            faults.push_back(what + " is missing");
        else if (!tap->IsConnected || tap->HasSecondTap)
            faults.push_back(what + " must be connected and without a second tap");
    };
    connected(home->_fireplace.Get(), "the fireplace");
    connected(home->_gateTap.Get(), "the gate");
    connected(home->_promBoy.Get(), "James");
    // The place sits two levels down, under Girl Body under Girl, so this relies on IsChildOf
    // accepting deeper descendants.
    if (!home->DollTargetPos || !home->DollTargetPos->IsChildOf(home->_girl->GetNode()))
        faults.push_back("the doll's place is not under the girl");
    return faults;
}

void Register() { engine::Templates::Register(TemplateName, Build); }

}  // namespace HomeContent
