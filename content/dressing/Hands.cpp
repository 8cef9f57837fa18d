/*
 * Makes the two hands of the main scene and the animator controller they share. AddToMainScene
 * builds both through MakeHand, which gives each a rest marker, a movable pivot and an animated
 * node with its picture. The clips scale the child named "Hand", and their events tell other code
 * when a hold, a tap or a release has got far enough. The state graph is driven by triggers,
 * except for the step from the tap to its idle pose.
 */
#include "content/dressing/Hands.h"

#include "content/dressing/DressingArt.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "stages/hands/HandAnimatorCals.h"
#include "stages/hands/HandController.h"

using engine::AnimationClip;
using engine::AnimatorCondition;
using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::AnimatorTransition;
using engine::Node;

namespace Hands {

namespace {

constexpr float HandSize = 1.6f;
constexpr int HandSortingOrder = 300;  // above the doll, the book and the carried pieces
// The two homes mirror each other across x = 0, and both the pivot and the rest marker of a hand
// start there.
constexpr glm::vec3 RightHome{3.8f, -11.5f, -1};
constexpr glm::vec3 LeftHome{-3.8f, -11.5f, -1};

std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop, float squeeze) {
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    clip->Scale(
        "Hand",
        {{0, glm::vec3(1)}, {length * 0.5f, glm::vec3(squeeze, squeeze, 1)}, {length, glm::vec3(squeeze, squeeze, 1)}});
    return clip;
}

// A transition taken on its trigger without waiting for the running clip to end, so a new hold or
// release can cut in.
AnimatorTransition On(const char* to, const char* trigger) {
    return AnimatorTransition{to, {AnimatorCondition{engine::AnimatorConditionMode::If, trigger, 0}}, false, 1};
}

}  // namespace

std::shared_ptr<const AnimatorController> HandAnimatorController() {
    // Made on the first call and then shared by both hands; it is const, so neither can change the
    // other's states.
    static std::shared_ptr<const AnimatorController> made = [] {
        auto controller = std::make_shared<AnimatorController>();
        for (const char* trigger : {"Hold", "HoldSmall", "Release", "Select", "SelectIdle"})
            controller->AddParameter(trigger, AnimatorParameterType::Trigger);
        auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
        // A single key holds the scale at 1, which brings the hand back to full size after a
        // squeezed clip.
        idle->Scale("Hand", {{0, glm::vec3(1)}});
        auto hold = Clip("Hold", 0.4f, false, 0.85f);
        hold->AddEvent(HoldEventSeconds, "Holded");
        auto holdSmall = Clip("HoldSmall", 0.4f, false, 0.9f);
        holdSmall->AddEvent(HoldEventSeconds, "Holded");
        auto release = Clip("Release", ReleaseSeconds, false, 1.1f);
        // At 0.285 of 0.3 seconds, a little inside the clip, so the event does not depend on the
        // very last moment being reached.
        release->AddEvent(ReleaseSeconds * 0.95f, "ResetHand");
        auto select = Clip("Select", 0.3f, false, 0.8f);
        // The tap's squeeze is complete at half of 0.3 seconds, the same 0.15 at which this event
        // fires.
        select->AddEvent(SelectEventSeconds, "Holded");
        auto selectIdle = std::make_shared<AnimationClip>("SelectIdle", 1.0f, true);
        selectIdle->Scale("Hand", {{0, glm::vec3(1)}});
        // Hold, HoldSmall, Release and Select can start from any state, also from SelectIdle.
        // Select has no trigger for leaving to SelectIdle: with no condition, the end of the clip
        // is what moves it on.
        controller->AddState("Idle", idle)
            .AddState("Hold", hold)
            .AddState("HoldSmall", holdSmall)
            .AddState("Release", release)
            .AddState("Select", select)
            .AddState("SelectIdle", selectIdle)
            .AddAnyStateTransition(On("Hold", "Hold"))
            .AddAnyStateTransition(On("HoldSmall", "HoldSmall"))
            .AddAnyStateTransition(On("Release", "Release"))
            .AddAnyStateTransition(On("Select", "Select"))
            .AddTransition("Select", AnimatorTransition{"SelectIdle", {}, true, 1});
        // A tap plays to its end: a pending pointing pose waits for it instead of cutting it short.
        for (const char* from : {"Idle", "Hold", "HoldSmall", "Release"})
            controller->AddTransition(from, On("SelectIdle", "SelectIdle"));
        return std::shared_ptr<const AnimatorController>(controller);
    }();
    return made;
}

namespace {

HandController::HandData MakeHand(Node* controllerNode, Node* root, const char* name, glm::vec3 home) {
    HandController::HandData hand;
    // The rest marker hangs from the scene root and not from the pivot, so it stays at home while
    // the pivot moves.
    Node* rest = Node::Create(std::string(name) + " Initial Pos", root);
    rest->SetPosition(home);
    Node* pivot = Node::Create(std::string(name) + " Pivot", controllerNode);
    pivot->SetPosition(home);
    Node* animated = Node::Create(std::string(name), pivot);
    auto* animator = animated->AddComponent<engine::Animator>();
    animated->AddComponent<HandAnimatorCals>();
    DressingArt::AddSprite(animated, "Hand", std::string(name) + "Sprite", HandSize, HandSortingOrder);
    // Given once the "Hand" child exists, so the clips' path has a node to find.
    animator->SetController(HandAnimatorController());
    // The hand is hidden until its pivot is activated.
    pivot->SetActive(false);
    hand.HandAnimator = animator;
    hand.HandPivot = pivot;
    hand.HandInitialPos = rest;
    return hand;
}

}  // namespace

Node* AddToMainScene(Node* root) {
    Node* node = Node::Create("HandController", root);
    auto* controller = node->AddComponent<HandController>();
    controller->_rightHand = MakeHand(node, root, "RightHand", RightHome);
    controller->_leftHand = MakeHand(node, root, "LeftHand", LeftHome);
    return node;
}

}  // namespace Hands
