#pragma once
// What the makeup tests add to "Main" when the scene does not have it yet: the Unlocker and a pair of
// hands whose animators raise the hold and release events the way the hand clips do.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "content/moves/SalonMoves.h"
#include "content/salon/MakeupContent.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/storage/Prefs.h"
#include "framework/config/GameConfig.h"
#include "levelflow/level/LevelManager.h"
#include "meta/Unlocker.h"
#include "stages/hands/HandAnimatorCals.h"
#include "stages/hands/HandController.h"
#include "stages/makeup/MakeupTargets.h"
#include "stages/makeup/StageMakeup.h"
#include "stages/makeup/tools/FoundationController.h"
#include "stages/makeup/tools/MakeupBrushObject.h"
#include "tests/support/GameHarness.h"
#include "tests/support/PlayMoves.h"

namespace MakeupTestRig {

inline constexpr float HoldEventAt = 0.2f;  // seconds into the hold clip
inline constexpr float ReleaseClip = 0.3f;  // the release clip ends with "ResetHand"

inline std::shared_ptr<engine::AnimatorController> HandAnimator() {
    using engine::AnimatorCondition;
    using engine::AnimatorConditionMode;
    using engine::AnimatorParameterType;
    auto hold = std::make_shared<engine::AnimationClip>("Hold", 0.5f);
    hold->AddEvent(HoldEventAt, "Holded");
    auto release = std::make_shared<engine::AnimationClip>("Release", ReleaseClip);
    release->AddEvent(ReleaseClip, "ResetHand");
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const char* trigger : {"Hold", "HoldSmall", "Release", "Select", "SelectIdle"})
        controller->AddParameter(trigger, AnimatorParameterType::Trigger);
    controller->AddState("Idle", nullptr).AddState("Hold", hold).AddState("Release", release);
    controller->AddAnyStateTransition({"Hold", {AnimatorCondition{AnimatorConditionMode::If, "Hold"}}});
    controller->AddAnyStateTransition({"Release", {AnimatorCondition{AnimatorConditionMode::If, "Release"}}});
    controller->AddTransition("Release", {"Idle", {}, true, 1});
    return controller;
}

inline HandController::HandData Hand(const char* name, engine::Node* parent, glm::vec3 home,
                                     const std::shared_ptr<engine::AnimatorController>& controller) {
    HandController::HandData data;
    engine::Node* rest = engine::Node::Create(std::string(name) + " Home", parent);
    rest->SetPosition(home);
    engine::Node* pivot = engine::Node::Create(name, parent);
    pivot->SetPosition(home);
    auto* animator = pivot->AddComponent<engine::Animator>();
    animator->SetController(controller);
    pivot->AddComponent<HandAnimatorCals>();
    pivot->SetActive(false);
    data.HandAnimator = animator;
    data.HandPivot = pivot;
    data.HandInitialPos = rest;
    return data;
}

inline void AddMissing() {
    if (!Unlocker::Instance()) engine::Node::Create("Unlocker")->AddComponent<Unlocker>();
    if (HandController::Instance()) return;
    engine::Node* root = engine::Node::Create("Hands");
    auto controller = HandAnimator();
    auto* hands = root->AddComponent<HandController>();
    hands->_rightHand = Hand("Right Hand", root, {6, -8, -1}, controller);
    hands->_leftHand = Hand("Left Hand", root, {-6, -8, -1}, controller);
}

}  // namespace MakeupTestRig

namespace MakeupTestRig {
using engine::Node;
using Substage = StageMakeup::eSubstages;

// Loads "Main" and plays a level up to its makeup stage; the helpers act as a finger would.
class MakeupFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TulvoSDK::GameConfig::ClearForTests();
        MakeupContent::Register();
    }
    void TearDown() override { TulvoSDK::GameConfig::ClearForTests(); }

    LevelManager* Level() const { return LevelManager::Instance(); }
    StageMakeup* Stage() const { return engine::SceneManager::FindObjectOfType<StageMakeup>(true); }
    MakeupTargets* Face() const { return Stage() ? Stage()->Targets() : nullptr; }
    const MakeupVars& Vars() const { return TulvoSDK::GameConfig::Instance()->Game.MakeupStage; }
    float SwipeNeeded() const { return TulvoSDK::GameConfig::Instance()->Game.DressingStage.RequiredSwipeToRotate; }

    // A returning player's level in `environment`, moved on to its makeup stage.
    void StartMakeup(eEnvironments environment, int firstPages = 1, int secondPages = 1) {
        engine::Prefs::SetInt("HighScoreLevel", 2);
        engine::Prefs::SetInt("IsFirstPagesUnlocked", firstPages);
        engine::Prefs::SetInt("IsSecondsPagesUnlocked", secondPages);
        harness.LoadScene("Main");
        MakeupTestRig::AddMissing();
        ready = LevelManager::OnStageReadyToPass.Subscribe([this] { ++readyCount; });
        Level()->ActiveEnvironmentType = environment;
        Level()->MyLevelComplate(0);
        ASSERT_EQ(Level()->ActiveStage, eStages::Makeup);
    }
    bool Until(const std::function<bool()>& done, double seconds = 10) { return harness.AdvanceUntil(done, seconds); }
    glm::vec2 At(const Node* node) const { return harness.ScreenPointOf(*node); }
    Node* Find(const char* name) const { return harness.Find(name); }

    // The scripted player's sponge on the face until the book has opened on its first page pair.
    void CleanFreckles() {
        ASSERT_TRUE(Until([&] { return Find("Sponge") != nullptr && !Level()->IsInputLocked; }));
        auto* sponge = Find("Sponge")->GetComponent<FoundationController>();
        ASSERT_TRUE(PlayMove(harness, moves::RubOnFace(*sponge, *Face()->GetNode())));
        ASSERT_TRUE(Until([&] { return Stage()->IsFrecklesCleaned() && !Stage()->IsRotating(); }));
        harness.Advance(0.5);
    }
    // A swatch tap fetches the page's brush and loads its colour; then the scripted player carries it to
    // the face.
    void PaintWith(const char* swatchName, MakeupBrushObject* brush) {
        ASSERT_TRUE(Until([&] { return !Level()->IsInputLocked && !Level()->IsHandBusy; }));
        ASSERT_TRUE(harness.Tap(swatchName));
        ASSERT_TRUE(Until([&] { return brush->IsDragging(); }));
        ASSERT_TRUE(PlayMove(harness, moves::CarryBrush(*brush, *Face()->GetNode())));
        ASSERT_TRUE(Until([&] { return !Level()->IsHandBusy && !Level()->IsInputLocked && !brush->IsResetting(); }));
    }
    // The scripted player's swipe of the book by exactly `dx` screen pixels, then the turn settles.
    void SwipeBy(float dx) {
        PlayMove(harness, moves::SwipeMakeupBook(dx));
        ASSERT_TRUE(Until([&] { return !Stage()->IsRotating(); }));
        harness.Advance(0.5);
    }
    // The scripted player's wipe on the face; it returns by itself after its shake.
    void Wipe() {
        ASSERT_TRUE(Until([&] { return !Level()->IsInputLocked && !Level()->IsHandBusy; }));
        auto* tool = Find("Wipe")->GetComponent<HandDraggableObject>();
        ASSERT_TRUE(PlayMove(harness, moves::RubOnFace(*tool, *Face()->GetNode())));
        ASSERT_TRUE(Until([&] { return !tool->IsDragged && !Level()->IsHandBusy; }));
        harness.Advance(1);
    }

    GameHarness harness;
    int readyCount = 0;
    engine::Subscription ready;
};

}  // namespace MakeupTestRig
