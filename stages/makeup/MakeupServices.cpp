/*
 * Looks its neighbours up through Instance() at every call and keeps none of them, so one that
 * appears later is picked up by the next call. Configuration readers return the live section or a
 * default-built static one. Without their manager, commands do nothing and queries answer false.
 */
#include "stages/makeup/MakeupServices.h"

#include "engine/tween/Tween.h"
#include "framework/audio/HapticManager.h"
#include "framework/audio/SoundManager.h"
#include "framework/config/GameConfig.h"
#include "levelflow/camera/CameraManager.h"
#include "levelflow/camera/ScreenPositionManager.h"
#include "levelflow/level/LevelManager.h"
#include "levelflow/tutorials/TutorialManager.h"

namespace {

const TulvoSDK::GameConfig* Config() { return TulvoSDK::GameConfig::Instance(); }

glm::vec2 HintPosition(const engine::Node* node) {
    auto* screen = ScreenPositionManager::Instance();
    // With no screen service or no node the hint is still requested, at (0, 0).
    return (screen && node) ? screen->CalculateScreenPosition(node) : glm::vec2(0);
}

}  // namespace

const MakeupVars& MakeupServices::Vars() {
    static const MakeupVars fallback;
    auto* c = Config();
    // The reference points into the configuration itself when there is one, so it is good only as
    // long as that configuration lives. The static fallback lasts for the rest of the program. The
    // readers below work the same way.
    return c ? c->Game.MakeupStage : fallback;
}

const ObjectDraggingVars& MakeupServices::Dragging() {
    static const ObjectDraggingVars fallback;
    auto* c = Config();
    return c ? c->Game.ObjectDraggings : fallback;
}

const DressingStageVars& MakeupServices::Dressing() {
    static const DressingStageVars fallback;
    auto* c = Config();
    return c ? c->Game.DressingStage : fallback;
}

const TweenVariablesEditor& MakeupServices::Tweens() {
    static const TweenVariablesEditor fallback;
    auto* c = Config();
    return c ? c->Tweens : fallback;
}

const MakeupData& MakeupServices::Data() {
    static const MakeupData fallback;
    auto* c = Config();
    return c ? c->Assets.Makeup : fallback;
}

uint32_t MakeupServices::DragLayerMask() {
    auto* c = Config();
    // Without a configuration the mask is 1, which is layer 0 alone.
    return static_cast<uint32_t>(c ? c->Game.DragLayer : 1);
}

int MakeupServices::DragLayer() {
    uint32_t mask = DragLayerMask();
    // Goes from the lowest bit up, so a mask of 12 (binary 1100) gives layer 2. An empty mask
    // gives 0, the same answer as a mask that holds layer 0. The unsigned 1u keeps the shift by 31
    // well defined.
    for (int i = 0; i < 32; ++i)
        if (mask & (1u << i)) return i;
    return 0;
}

void MakeupServices::MakeupCamera(bool instant) {
    if (auto* cams = CameraManager::Instance()) cams->SwitchCamera(CameraManager::eCameras::MakeupCamera, instant);
}

void MakeupServices::PlayerCamera(bool instant) {
    if (auto* cams = CameraManager::Instance()) cams->SwitchCamera(CameraManager::eCameras::PlayerCamera, instant);
}

void MakeupServices::Haptic(eHaptics kind) {
    if (auto* haptics = HapticManager::Instance()) haptics->PlayHaptic(kind);
}

void MakeupServices::Sound(eSFXTypes kind) {
    if (auto* sound = SoundManager::Instance()) sound->PlaySound(kind);
}

void MakeupServices::TapHint(const engine::Node* at) {
    if (auto* tutorial = TutorialManager::Instance())
        tutorial->ActivateTutorial(TutorialManager::eTutorialTypes::Tap, HintPosition(at), "");
}

void MakeupServices::DragHint(const engine::Node* from, const engine::Node* to) {
    if (auto* tutorial = TutorialManager::Instance()) tutorial->ActivateTutorial(HintPosition(from), HintPosition(to));
}

void MakeupServices::CloseHint() {
    if (auto* tutorial = TutorialManager::Instance()) tutorial->CloseTutorial();
}

void MakeupServices::LockInput() {
    if (auto* level = LevelManager::Instance()) level->LockInput();
}

void MakeupServices::UnlockInput() {
    if (auto* level = LevelManager::Instance()) level->UnlockInput();
}

bool MakeupServices::IsInputLocked() {
    auto* level = LevelManager::Instance();
    // No level manager counts as unlocked, so a scene without one still takes input.
    return level && level->IsInputLocked;
}

bool MakeupServices::IsHandBusy() {
    auto* level = LevelManager::Instance();
    return level && level->IsHandBusy;
}

void MakeupServices::Punch(engine::Node* node) {
    if (!node) return;
    const DefaultTweenPunch& punch = Dressing().ClothPiecePunchTween;
    // Repeated punches start from the same size instead of building on a half-finished one. A node
    // whose resting scale is not 1 loses that scale here.
    node->SetLocalScale(glm::vec3(1));
    engine::Tween::PunchScale(node, punch.Strength, punch.Tween.Duration, punch.Vibrato, 1).SetEase(punch.Tween.Ease);
}
