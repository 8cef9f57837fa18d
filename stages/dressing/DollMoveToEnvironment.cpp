/*
 * Carries the doll into the active environment in the left hand when either environment event
 * fires. The steps are chained by callbacks: the hand arrives, a configured delay passes, then one
 * sequence moves, scales and turns the doll. Its last callback parents the doll to its place,
 * switches the camera and raises OnDollMovedToEnvironment. The carrying flag is set for the whole
 * chain and cleared at the landing or when no place is found.
 */
#include "stages/dressing/DollMoveToEnvironment.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "environments/EnvironmentBase.h"
#include "environments/StageEnvironments.h"
#include "framework/audio/SoundManager.h"
#include "framework/config/GameConfig.h"
#include "levelflow/camera/CameraManager.h"
#include "levelflow/helpers/BraloExtensions.h"
#include "levelflow/level/LevelManager.h"
#include "stages/hands/AnimIDs.h"
#include "stages/hands/HandController.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

namespace {
constexpr float HandTimeMultiplier = 1.5f;
}

void DollMoveToEnvironment::OnEnable() {
    auto carry = engine::Bind(this, &DollMoveToEnvironment::MoveToEnvironment);
    listeners.push_back(StageEnvironments::OnEnvironmentStage.Subscribe(carry));
    listeners.push_back(LevelManager::OnEnvironmentStageSecond.Subscribe(carry));
}

void DollMoveToEnvironment::OnDisable() { listeners.clear(); }

void DollMoveToEnvironment::MoveToEnvironment() {
    if (!_doll) _doll = GetNode();
    auto* hands = HandController::Instance();
    auto* level = LevelManager::Instance();
    if (!hands || !level) {
        engine::Log::Warning("[DollMoveToEnvironment] no hands or level manager: the doll is not carried");
        return;
    }
    // Set only after both managers are found, so the early return above leaves the flag as it was.
    carrying = true;
    if (auto* cameras = CameraManager::Instance()) {
        // The target is set before the switch, so the move camera already has something to follow
        // when it takes over.
        cameras->SetEnvironmentMoveTarget(GetNode(), false);
        cameras->SwitchCamera(CameraManager::eCameras::EnvironmentMoveCamera, false);
    }
    // The dog grip is used only in the park and only if wired; otherwise the normal grip is taken,
    // and failing that this node itself.
    Node* grip = level->ActiveEnvironmentType == eEnvironments::Park && _leftHandPosDog ? _leftHandPosDog.Get()
                                                                                        : _leftHandPos.Get();
    if (!grip) grip = GetNode();
    hands->BringLeftHandLocal(grip, engine::Bind(this, &DollMoveToEnvironment::OnHandBrought), AnimIDs::HoldID(),
                              HandTimeMultiplier, false);
}

void DollMoveToEnvironment::OnHandBrought() {
    auto* config = TulvoSDK::GameConfig::Instance();
    float delay = config ? config->Game.EnvironmentStage.MoveDelayAfterHandBringed : 0;
    Tween::DelayedCall(delay, engine::Bind(this, &DollMoveToEnvironment::Carry)).SetTarget(this);
}

// The level is looked up afresh because time has passed since the hand was sent. Without a place
// the hand is let go and the finished event is not raised.
void DollMoveToEnvironment::Carry() {
    auto* level = LevelManager::Instance();
    EnvironmentBase* environment = level ? level->ActiveEnvironment() : nullptr;
    Node* place = environment ? environment->GetDollTargetPos() : nullptr;
    if (!place) {
        engine::Log::Error("[DollMoveToEnvironment] the environment has no place for the doll: the carry stops here");
        carrying = false;
        if (auto* hands = HandController::Instance()) hands->ReleaseLeftHand();
        return;
    }
    Node* self = GetNode();
    self->SetParent(nullptr, true);
    // Adding the same lift to each sprite keeps their relative order: orders 3 and 5 stay two
    // apart.
    for (auto* sprite : self->GetComponentsInChildren<engine::SpriteRenderer>(false))
        sprite->SetSortingOrder(sprite->SortingOrder() + SortingLift);
    // Copied before _isSecond is set below, so the first carry reports false and later ones true.
    bool isSecond = _isSecond;
    if (auto* sounds = SoundManager::Instance()) sounds->PlaySound(eSFXTypes::DollMove);

    auto* config = TulvoSDK::GameConfig::Instance();
    EnvironmentStageVars vars = config ? config->Game.EnvironmentStage : EnvironmentStageVars{};
    // The first child sways while this node travels, which keeps the two motions apart; a node
    // without children does both.
    Node* swing = self->ChildCount() > 0 ? self->Child(0) : self;
    Handle<Node> swingHandle(swing);
    glm::vec3 angles = swing->LocalEulerAngles();
    // Loops without end between the starting y angle and the configured one, leaving x and z
    // alone, so something has to kill it.
    _rotationTween = Tween::LocalRotateTo(swing, {angles.x, vars.HandRotationTween.Strength.y, angles.z},
                                          vars.HandRotationTween.Duration)
                         .SetLoops(-1, engine::LoopType::Yoyo);
    _isSecond = true;

    Handle<DollMoveToEnvironment> handle(this);
    Handle<Node> placeHandle(place);
    engine::Tween sway = _rotationTween;
    // Move and scale run together, then the sway is killed, then the final turn plays. The kill
    // must come before that turn, or both tweens would write the swing node's rotation. With a
    // move of 2 s and a turn of 0.5 s, the last callback runs at 2.5 s.
    engine::Sequence::Create()
        .Append(Tween::MoveTo(self, place->Position(), vars.MoveToEnvironmentTween.Duration)
                    .SetEase(vars.MoveToEnvironmentTween.Ease))
        .Join(Tween::ScaleTo(_doll, BraloExtensions::GetWorldScale(place), vars.MoveToEnvironmentTween.Duration)
                  .SetEase(vars.MoveToEnvironmentTween.Ease))
        .AppendCallback([sway] { sway.Kill(); })
        .Append(Tween::RotateTo(swing, place->EulerAngles(), vars.LastRotationSnapTween.Duration)
                    .SetEase(vars.LastRotationSnapTween.Ease))
        .AppendCallback([handle, placeHandle, isSecond] {
            // The component may be gone by the time the sequence ends, so nothing is touched
            // through a dead handle.
            if (!handle) return;
            handle->carrying = false;
            if (auto* cameras = CameraManager::Instance()) cameras->ReleaseEnvironmentCamera();
            if (placeHandle) handle->GetNode()->SetParent(placeHandle.Get(), true);
            if (auto* cameras = CameraManager::Instance())
                cameras->SwitchCamera(CameraManager::eCameras::EnvironmentCamera, false);
            if (auto* hands = HandController::Instance()) hands->ReleaseLeftHand();
            // Raised last, so listeners find the carry flag cleared, the camera switched and the
            // hand already told to let go.
            OnDollMovedToEnvironment.Raise(isSecond);
        })
        .SetTarget(self);
}
