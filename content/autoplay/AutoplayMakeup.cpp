#include "content/autoplay/AutoplayMakeup.h"

#include <glm/vec2.hpp>

#include "engine/core/SceneManager.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "framework/config/GameConfig.h"
#include "levelflow/buttons/NextStageButton.h"
#include "levelflow/level/LevelManager.h"
#include "meta/UnlockScreen.h"
#include "stages/hands/HandDraggableObject.h"
#include "stages/makeup/EyeshadowBrushController.h"
#include "stages/makeup/EyeshadowController.h"
#include "stages/makeup/EyeshadowSubstage.h"
#include "stages/makeup/FoundationController.h"
#include "stages/makeup/MakeupTargets.h"
#include "stages/makeup/StageMakeup.h"

using engine::Node;

namespace {

constexpr double HoldLimit = 6;  // a press held longer than this is let go and tried again

glm::vec2 ScreenOf(const Node* node) {
    auto* camera = engine::Camera::Main();
    if (!camera || !node) return {0, 0};
    glm::vec3 s = camera->WorldToScreenPoint(node->Position());
    return {s.x, s.y};
}

float SwipeNeeded() {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? config->Game.DressingStage.RequiredSwipeToRotate : 100;
}

}  // namespace

void AutoplayMakeup::Reset() {
    if (hold != Hold::None) Release();
    hold = Hold::None;
}

bool AutoplayMakeup::TakeProgress() {
    if (milestones == reportedMilestones) return false;
    reportedMilestones = milestones;
    return true;
}

void AutoplayMakeup::Press(float x, float y) {
    engine::Input::InjectPointerMove({x, y});
    engine::Input::InjectPointerDown({x, y});
}

void AutoplayMakeup::MoveTo(float x, float y) { engine::Input::InjectPointerMove({x, y}); }

void AutoplayMakeup::Release() {
    engine::Input::InjectPointerUp(engine::Input::PointerPosition());
    hold = Hold::None;
}

bool AutoplayMakeup::Tick(double now) {
    auto* level = LevelManager::Instance();
    auto* stage = level ? dynamic_cast<StageMakeup*>(level->CurrentStage()) : nullptr;
    if (!stage || !stage->IsActive()) {
        Reset();
        milestones = reportedMilestones = 0;
        return false;
    }
    if (now < nextStep) return true;
    nextStep = now + StepInterval;
    int reached = stage->AppliedProductCount() + (stage->IsFrecklesCleaned() ? 100 : 0) +
                  (stage->IsPageRotated() ? 1000 : 0) +
                  10000 * static_cast<int>(engine::SceneManager::FindObjectsOfType<UnlockScreen>().size());
    milestones = reached;
    if (hold != Hold::None && now - holdSince > HoldLimit) {
        Release();
        return true;
    }

    // A reveal waits for a press anywhere.
    for (auto* screen : engine::SceneManager::FindObjectsOfType<UnlockScreen>()) {
        if (!screen->IsWaitingForPress()) continue;
        if (hold != Hold::None) Release();
        Press(540, 960);
        hold = Hold::Tap;
        holdSince = now;
        return true;
    }
    MakeupTargets* face = stage->Targets();
    glm::vec2 onFace =
        ScreenOf(face ? face->GetNode() : nullptr) - glm::vec2(0, HandDraggableObject::FingerOffsetPixels);

    switch (hold) {
        case Hold::Tap:
            Release();
            return true;
        case Hold::Swipe:  // pressed at the last step: move past the threshold now, let go at the next
            MoveTo(540 - SwipeNeeded() - 60, 700);
            hold = Hold::Tap;
            return true;
        case Hold::Sponge: {
            auto* sponge = engine::SceneManager::FindObjectOfType<FoundationController>(true);
            if (!sponge || sponge->IsShaking)
                Release();
            else if (sponge->IsDragged)
                MoveTo(onFace.x, onFace.y);
            return true;
        }
        case Hold::Brush: {
            auto* brush = engine::SceneManager::FindObjectOfType<EyeshadowBrushController>();
            if (!brush || !brush->IsDragging())
                Release();
            else
                MoveTo(onFace.x, onFace.y);
            return true;
        }
        case Hold::None:
            break;
    }
    // A loaded brush waits in the hand, with the input still locked by its fetch: carry it to the face.
    if (auto* brush = engine::SceneManager::FindObjectOfType<EyeshadowBrushController>();
        brush && brush->IsDragging()) {
        glm::vec2 at = ScreenOf(brush->GetNode()) - glm::vec2(0, HandDraggableObject::FingerOffsetPixels);
        Press(at.x, at.y);
        hold = Hold::Brush;
        holdSince = now;
        return true;
    }
    if (level->IsInputLocked || level->IsHandBusy || stage->IsRotating()) return true;

    if (!stage->IsFrecklesCleaned()) {
        auto* sponge = engine::SceneManager::FindObjectOfType<FoundationController>();
        if (!sponge || !face) return true;  // the tray is still on its way
        glm::vec2 at = ScreenOf(sponge->GetNode());
        Press(at.x, at.y);
        hold = Hold::Sponge;
        holdSince = now;
        return true;
    }
    if (!stage->isProductApplied() && stage->ActiveSubstage() == StageMakeup::eSubstages::Eyeshadow) {
        auto* brush = engine::SceneManager::FindObjectOfType<EyeshadowBrushController>();
        if (!brush || brush->IsResetting() || brush->IsPulling) return true;
        auto* substage = static_cast<EyeshadowSubstage*>(stage->ActiveSubstageComponent());
        if (!substage || substage->_eyeshadowControllers.empty() || !substage->_eyeshadowControllers.front())
            return true;
        glm::vec2 at = ScreenOf(substage->_eyeshadowControllers.front()->GetNode());
        Press(at.x, at.y);
        hold = Hold::Tap;
        holdSince = now;
        return true;
    }
    if (!stage->IsPageRotated()) {
        Press(540, 700);
        hold = Hold::Swipe;
        holdSince = now;
        return true;
    }
    for (auto* button : engine::SceneManager::FindObjectsOfType<NextStageButton>()) {
        if (!button->IsOpen() || !button->GetNode()->IsChildOf(stage->GetNode())) continue;
        glm::vec2 at = ScreenOf(button->GetNode());
        Press(at.x, at.y);
        hold = Hold::Tap;
        holdSince = now;
        return true;
    }
    return true;
}
