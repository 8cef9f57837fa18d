/*
 * Plays the makeup stage with pointer gestures, making at most one decision per StepInterval. Each
 * decision first scores what the stage has reached, then either keeps the gesture in play going or
 * picks the next one, trying the cases from most to least urgent. A single plan carries every
 * gesture: Play starts it and stamps holdSince, LetGo lifts the finger and clears it. Tick only
 * stores the score in milestones; the caller collects a change through TakeProgress.
 */
#include "content/autoplay/AutoplayMakeup.h"

#include <glm/vec2.hpp>

#include "content/moves/DressingMoves.h"
#include "content/moves/Finger.h"
#include "content/moves/SalonMoves.h"
#include "engine/core/SceneManager.h"
#include "framework/config/GameConfig.h"
#include "levelflow/buttons/NextStageButton.h"
#include "levelflow/level/LevelManager.h"
#include "meta/UnlockScreen.h"
#include "stages/makeup/MakeupTargets.h"
#include "stages/makeup/StageMakeup.h"
#include "stages/makeup/substages/EyeshadowSubstage.h"
#include "stages/makeup/swatches/EyeshadowController.h"
#include "stages/makeup/tools/EyeshadowBrushController.h"
#include "stages/makeup/tools/FoundationController.h"

namespace {

constexpr double HoldLimit = 6;  // a press held longer than this is let go and tried again
constexpr glm::vec2 RevealPress{540, 960};
constexpr float SwipePast = 60;  // pixels past the threshold

float SwipeNeeded() {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? config->Game.DressingStage.RequiredSwipeToRotate : 100;
}

}  // namespace

void AutoplayMakeup::Reset() { LetGo(); }

bool AutoplayMakeup::TakeProgress() {
    // Any difference counts, not just a rise, so a reveal closing is reported as well as one
    // opening.
    if (milestones == reportedMilestones) return false;
    reportedMilestones = milestones;
    return true;
}

void AutoplayMakeup::Play(moves::Gesture gesture, double now) {
    holdSince = now;
    plan.Begin(std::move(gesture));
}

void AutoplayMakeup::LetGo() {
    if (!plan.Empty()) moves::Release();
    plan.Clear();
}

bool AutoplayMakeup::Tick(double now) {
    auto* level = LevelManager::Instance();
    auto* stage = level ? dynamic_cast<StageMakeup*>(level->CurrentStage()) : nullptr;
    if (!stage || !stage->IsActive()) {
        Reset();
        // Both are zeroed together, so leaving the stage is not itself reported as progress.
        milestones = reportedMilestones = 0;
        return false;
    }
    // True between decisions as well, so the caller keeps its own taps out of the stage.
    if (now < nextStep) return true;
    nextStep = now + StepInterval;
    // Each kind of progress has its own decimal place: two products, clean freckles, a turned page
    // and one reveal give 2 + 100 + 1000 + 10000 = 11102.
    int reached = stage->AppliedProductCount() + (stage->IsFrecklesCleaned() ? 100 : 0) +
                  (stage->IsPageRotated() ? 1000 : 0) +
                  10000 * static_cast<int>(engine::SceneManager::FindObjectsOfType<UnlockScreen>().size());
    milestones = reached;
    // holdSince is set once in Play, so the limit covers the whole gesture. The next decision then
    // chooses afresh from the stage's state.
    if (!plan.Empty() && now - holdSince > HoldLimit) {
        LetGo();
        return true;
    }

    // A reveal waits for a press anywhere.
    for (auto* screen : engine::SceneManager::FindObjectsOfType<UnlockScreen>()) {
        if (!screen->IsWaitingForPress()) continue;
        // A reveal can interrupt a gesture, so its press is lifted before the tap begins.
        LetGo();
        Play(moves::Tap(RevealPress), now);
        return true;
    }
    if (!plan.Empty()) {
        if (plan.Advance() == moves::Gesture::State::TimedOut) moves::Release();
        return true;
    }
    MakeupTargets* face = stage->Targets();
    // A loaded brush waits in the hand, with the input still locked by its fetch: carry it to the face.
    if (auto* brush = engine::SceneManager::FindObjectOfType<EyeshadowBrushController>();
        brush && brush->IsDragging() && face) {
        Play(moves::CarryBrush(*brush, *face->GetNode()), now);
        return true;
    }
    // This has to stay below the brush case, which must act while the input is still locked.
    if (level->IsInputLocked || level->IsHandBusy || stage->IsRotating()) return true;

    if (!stage->IsFrecklesCleaned()) {
        auto* sponge = engine::SceneManager::FindObjectOfType<FoundationController>();
        if (!sponge || !face) return true;  // the tray is still on its way
        Play(moves::RubOnFace(*sponge, *face->GetNode()), now);
        return true;
    }
    // Once the product is applied, this case falls through to the page turn.
    if (!stage->isProductApplied() && stage->ActiveSubstage() == StageMakeup::eSubstages::Eyeshadow) {
        auto* brush = engine::SceneManager::FindObjectOfType<EyeshadowBrushController>();
        if (!brush || brush->IsResetting() || brush->IsPulling) return true;
        auto* substage = static_cast<EyeshadowSubstage*>(stage->ActiveSubstageComponent());
        // Only the first swatch is used; until it exists the step waits.
        if (!substage || substage->_eyeshadowControllers.empty() || !substage->_eyeshadowControllers.front())
            return true;
        Play(moves::Tap(moves::PositionOnScreen(*substage->_eyeshadowControllers.front()->GetNode())), now);
        return true;
    }
    if (!stage->IsPageRotated()) {
        // With a required swipe of 100 this moves by -(100 + 60) = -160.
        Play(moves::SwipeMakeupBook(-(SwipeNeeded() + SwipePast)), now);
        return true;
    }
    for (auto* button : engine::SceneManager::FindObjectsOfType<NextStageButton>()) {
        // Other next buttons may be in the scene, so only an open one under this stage's node is
        // tapped.
        if (!button->IsOpen() || !button->GetNode()->IsChildOf(stage->GetNode())) continue;
        Play(moves::Tap(moves::PositionOnScreen(*button->GetNode())), now);
        return true;
    }
    return true;
}
