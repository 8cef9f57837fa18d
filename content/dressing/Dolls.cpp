/*
 * Builds the three dolls to choose from and the single doll that is dressed, and makes the small
 * animation that pulls a paper away. Both builders first give the shared doll pictures their
 * sizes, then link nodes, hands and carrier to the components that use them. Clothing goes under a
 * "Base" node with its own scale, and whatever should keep its plain size under that node cancels
 * the scale. The pull controller made here also serves the boy's stage.
 */
#include "content/dressing/Dolls.h"

#include <string>

#include "content/dressing/DressingArt.h"
#include "content/dressing/Wardrobes.h"
#include "content/episodes/EnvironmentKit.h"
#include "content/salon/MakeupContent.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Outline.h"
#include "levelflow/helpers/PopupController.h"
#include "stages/dressing/DollMoveToEnvironment.h"
#include "stages/dressing/SortingGroup.h"
#include "stages/dressing/girl/DefaultHairController.h"
#include "stages/dressing/girl/DressingDoll.h"
#include "stages/selection/DollController.h"
#include "stages/selection/PaperPullAnimationCalls.h"
#include "stages/selection/StageDollSelection.h"

using engine::AnimationClip;
using engine::AnimatorController;
using engine::Node;
using EnvironmentKit::Place;

namespace Dolls {

namespace {

constexpr int DollOrder = 2;
constexpr int PaperOrder = 0;
constexpr int BubbleOrder = 60;

// Every doll's pictures at their world sizes, since a doll may switch to any of them.
void SizeDollArt() {
    // Sizes belong to the sprite's name and not to a node, so one call covers all dolls and a
    // repeated call sets the same values. The count has to match the number of candidates in
    // BuildSelection.
    for (int i = 0; i < 3; ++i) {
        std::string n = std::to_string(i);
        DressingArt::SizeSprite("Doll_" + n, DollSize);
        DressingArt::SizeSprite("DollHiRes_" + n, DollSize);
        DressingArt::SizeSprite("DollBG_" + n, DollSize * 1.1f);
        DressingArt::SizeSprite("DollHair_" + n, Wardrobes::PieceSize);
    }
}

// Builds one doll with its paper, pulling hand, bubbles and carrier. The index picks the pictures
// and the place: index 1 stands in the middle, 0 and 2 one spacing to either side.
Node* BuildCandidate(Node* stage, int index) {
    Node* root = Node::Create("Doll" + std::to_string(index), stage);
    root->SetLocalPosition({(index - 1) * CandidateSpacing, 0, 0});
    auto* doll = root->AddComponent<DollController>();
    // At 0.7 of the spacing the colliders of neighbours keep a gap of 0.3 spacings, so a tap hits
    // one doll at most.
    doll->SelfCollider =
        static_cast<engine::Collider*>(DressingArt::AddBox(root, {CandidateSpacing * 0.7f, DollSize, 0.4f}));
    auto* group = root->AddComponent<SortingGroup>();
    doll->_sortingGroup = group;

    Node* body = Node::Create("Body", root);  // first child: it sways during the carry
    auto* picture = DressingArt::AddSprite(body, "Doll", "Doll_" + std::to_string(index), DollSize, DollOrder);
    doll->Doll = picture;
    doll->_outlineEffect = picture->GetNode()->AddComponent<engine::Outline>();
    Node* base = Node::Create("Base", body);
    // Only what is put under Base gets this scale; the doll's picture is its sibling and keeps its
    // own size.
    base->SetLocalScale(glm::vec3(Wardrobes::DollBaseScale));
    doll->Base = base;

    // Behind the doll in depth and in drawing order (0 against 2).
    auto* paper = DressingArt::AddSprite(root, "Paper", "DollBG_" + std::to_string(index), DollSize * 1.1f, PaperOrder,
                                         {0, 0, 0.5f});
    doll->_selfMesh = paper;
    auto* paperAnimator = paper->GetNode()->AddComponent<engine::Animator>();
    // The start repeats the paper's own place from the call above; if the two differ, the paper
    // jumps when the pull begins.
    paperAnimator->SetController(PaperPullController("SetDollToOutfit", {0, 0, 0.5f}, {0, -12, 0.5f}));
    paper->GetNode()->AddComponent<PaperPullAnimationCalls>()->_connectedDoll = doll;
    doll->_rollAnimator = paperAnimator;
    auto* pullHand = DressingArt::AddSprite(root, "Paper Pull Hand", "PaperPullHand", 1.6f, BubbleOrder, {0, 2.4f, 0});
    auto* handAnimator = pullHand->GetNode()->AddComponent<engine::Animator>();
    // Passes no event, so only the paper's animation reports back. The end is an absolute place, y
    // -20, and not a distance from the start.
    handAnimator->SetController(PaperPullController(nullptr, {0, 2.4f, 0}, {0, -20, 0}));  // off the screen at the end
    pullHand->GetNode()->SetActive(false);
    doll->_rollHandAnimator = handAnimator;

    doll->HandSelectionPos = Place(root, "Hand Selection Pos", {0.4f, 0.2f, -0.6f});
    doll->TutorialHandPos = Place(root, "Tutorial Hand Pos", {0.4f, -0.4f, -0.6f});
    for (int i = 0; i < 3; ++i) {
        // Odd and even bubbles change sides and climb by 0.9: (1.6, 1.6), (-1.6, 2.5) and (1.6,
        // 3.4), so they do not cover one another.
        auto* bubble = DressingArt::AddSprite(root, "Bubble" + std::to_string(i), "SpeechBubble", 1.8f, BubbleOrder,
                                              {i == 1 ? -1.6f : 1.6f, 1.6f + 0.9f * static_cast<float>(i), -0.3f});
        auto* popup = bubble->GetNode()->AddComponent<PopupController>();
        bubble->GetNode()->SetActive(false);
        doll->_popupControllers.emplace_back(popup);
    }
    auto* carrier = root->AddComponent<DollMoveToEnvironment>();
    carrier->_leftHandPos = Place(root, "Left Hand Pos", {-0.3f, 2.3f, -0.6f});
    carrier->_leftHandPosDog = Place(root, "Left Hand Pos Dog", {0.6f, 2.3f, -0.6f});
    // The carrier moves the root, so the body, the grips and the clothes travel together.
    carrier->_doll = root;
    return root;
}

Node* BuildSelection(Node* parent) {
    SizeDollArt();
    Node* root = Node::Create("StageDollSelection", parent);
    auto* stage = root->AddComponent<StageDollSelection>();
    for (int i = 0; i < 3; ++i) BuildCandidate(root, i);
    // Has to wait until all three dolls exist, since the nodes returned by BuildCandidate are not
    // handed to the stage here.
    stage->SetRef();
    return root;
}

Node* BuildDressingDoll(Node* parent) {
    // Repeated here because this template can be built without the selection stage having been
    // built first.
    SizeDollArt();
    Node* root = Node::Create("DressingDoll", parent);
    Node* base = Node::Create("Base", root);  // first child: the level manager puts the pieces here
    base->SetLocalScale(glm::vec3(Wardrobes::DollBaseScale));
    auto* doll = root->AddComponent<DressingDoll>();
    auto* picture = DressingArt::AddSprite(base, "Doll", "Doll_0", DollSize, DollOrder);
    // Cancels the scale of Base, so the picture shows at DollSize while the pieces beside it are
    // scaled. The high-resolution picture and the hair below do the same; a new child of Base
    // needs it too if its size is meant in plain units.
    picture->GetNode()->SetLocalScale(glm::vec3(1.0f / Wardrobes::DollBaseScale));
    doll->_doll = picture;
    doll->_outlineEffect = picture->GetNode()->AddComponent<engine::Outline>();
    auto* hires = DressingArt::AddSprite(base, "DollHiRes", "DollHiRes_0", DollSize, DollOrder + 1);
    hires->GetNode()->SetLocalScale(glm::vec3(1.0f / Wardrobes::DollBaseScale));
    // Both pictures are the same size in the same place and this one draws above, so it stays off
    // until it is wanted.
    hires->GetNode()->SetActive(false);
    doll->_dollHires = hires;
    Node* hairNode = Node::Create("Default Hair", base);
    hairNode->SetLocalScale(glm::vec3(1.0f / Wardrobes::DollBaseScale));
    auto* hair = hairNode->AddComponent<DefaultHairController>();
    hair->HairSprite = DressingArt::AddSprite(hairNode, "Hair", "DollHair_0", Wardrobes::PieceSize, 29, {0, 2.2f, 0});
    doll->_defaultHairController = hair;
    auto* group = root->AddComponent<SortingGroup>();
    // Disabled at first, unlike the group of a selection doll, which is left as created.
    group->SetEnabled(false);
    doll->_sortingGroup = group;
    doll->_makeupTargets = MakeupContent::AddFaceTargets(root);
    auto* carrier = root->AddComponent<DollMoveToEnvironment>();
    carrier->_leftHandPos = Place(root, "Left Hand Pos", {-0.3f, 2.3f, -0.6f});
    carrier->_leftHandPosDog = Place(root, "Left Hand Pos Dog", {0.6f, 2.3f, -0.6f});
    carrier->_doll = root;
    return root;
}

}  // namespace

void Register() {
    engine::Templates::Register("StageDollSelection", BuildSelection);
    engine::Templates::Register("DressingDoll", BuildDressingDoll);
}

// Makes a controller that rests until the trigger "Animate" and then moves its node once from one
// local place to the other. Each call makes new clips, so every paper and hand has its own path. A
// null event name gives a silent pull, as used for the hands.
std::shared_ptr<const AnimatorController> PaperPullController(const char* eventName, glm::vec3 from, glm::vec3 to) {
    auto clip = std::make_shared<AnimationClip>("Pull", PaperPullSeconds, false);
    clip->Position("", {{0, from}, {PaperPullSeconds, to}});
    // Set at 95% of the clip, a little before its end, so the event falls inside the playing time
    // and the paper is almost gone when the doll is changed.
    if (eventName) clip->AddEvent(PaperPullSeconds * 0.95f, eventName);
    auto rest = std::make_shared<AnimationClip>("Rest", 1.0f, true);
    auto controller = std::make_shared<AnimatorController>();
    // Rest has no keys and leaves the node where it was built. No transition leads back from Pull
    // and the clip does not loop, so a pulled paper stays away.
    controller->AddParameter("Animate", engine::AnimatorParameterType::Trigger)
        .AddState("Rest", rest)
        .AddState("Pull", clip)
        .AddAnyStateTransition({"Pull", {{engine::AnimatorConditionMode::If, "Animate", 0}}, false, 1});
    return controller;
}

}  // namespace Dolls
