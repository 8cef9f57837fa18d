/*
 * Shows a snapshot in a masked sprite and flies it to a diary slot. The carry is a chain in which
 * each step starts the next: EnvironmentMoveToDiary stores the target and callback, delayed calls
 * bring the hand, its hold event leads to OnHold, then Fly, then Landed. The target, its scale and
 * the callback are held in members between the steps, so one object can run one carry at a time.
 * Steps reached later go through a handle or are tied to this object as tween target.
 */
#include "meta/EnvironmentSaver.h"

#include "engine/core/Bind.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "framework/config/GameConfig.h"
#include "levelflow/camera/CameraManager.h"
#include "meta/SnapshotFiles.h"
#include "stages/hands/AnimIDs.h"
#include "stages/hands/HandController.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

const EnvironmentStageVars* EnvironmentSaver::environmentStageVars() const {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? &config->Game.EnvironmentStage : nullptr;
}

void EnvironmentSaver::LoadEnvironmentData(eEnvironments env) {
    environment = env;
    // When the file cannot be read, only the environment is recorded; the sprite, mask and
    // snapshot flag stay as they were.
    if (auto picture = SnapshotFiles::ReadRaw(env)) ShowPicture(picture);
}

void EnvironmentSaver::ShowPicture(const std::shared_ptr<engine::Texture>& picture) {
    if (!picture) return;
    if (auto* background = _background.Get()) {
        background->SetEnabled(true);
        background->SetSprite(engine::Sprite::Create(
            "Snapshot" + EnumName(environment), picture,
            {0, 0, static_cast<float>(picture->Width()), static_cast<float>(picture->Height())}, {0.5f, 0.5f}, 100.0f));
    }
    if (auto* mask = _spriteMask.Get()) mask->SetActive(true);
    hasSnapshot = true;
}

// ---------------------------------------------------------------------------------------------------
// The carry

void EnvironmentSaver::EnvironmentMoveToDiary(Node* parent, std::function<void()> callback) {
    _target = parent;
    _diaryCallback = std::move(callback);
    glm::vec3 scale = parent ? parent->LossyScale() : glm::vec3(1);
    // Depth takes the slot's x scale: a slot of (2, 3, 4) gives (2, 3, 2). Without a parent the
    // target scale is 1 on each axis.
    targetScale = {scale.x, scale.y, scale.x};
    // A tween still running on the body would fight the scaling done in Fly.
    if (auto* body = _base.Get()) engine::TweenManager::KillTarget(body);
    carrying = true;
    Handle<EnvironmentSaver> self(this);
    Tween::DelayedCall(
        HandDelay,
        [self] {
            if (!self) return;
            auto* hands = HandController::Instance();
            if (!hands) {  // nothing to carry it: it flies by itself
                self->OnHold();
                return;
            }
            hands->ScaleUpLeftHand(HandScale);
            Tween::DelayedCall(
                BringDelay,
                [self] {
                    auto* hands = HandController::Instance();
                    // Looked up again, because the hand or this picture may have gone during the
                    // delay.
                    if (!self || !hands) return;
                    Node* grip = self->_leftHandPos ? self->_leftHandPos.Get() : self->GetNode();
                    hands->BringLeftHandLocal(grip, engine::Bind(self, &EnvironmentSaver::OnHold), AnimIDs::HoldID(),
                                              HandTimeMultiplier, false);
                },
                true)
                .SetTarget(self.Get());
        },
        true)
        .SetTarget(this);
}

void EnvironmentSaver::OnHold() {
    const auto* vars = environmentStageVars();
    // 0.3 s stands in when there is no game config.
    float delay = vars ? vars->MoveDelayAfterHandBringed : 0.3f;
    Tween::DelayedCall(delay, engine::Bind(this, &EnvironmentSaver::Fly), true).SetTarget(this);
}

void EnvironmentSaver::Fly() {
    // Static, so that the reference below stays valid when there is no config and the struct's
    // defaults are used.
    static const EnvironmentStageVars fallback;
    const EnvironmentStageVars& vars = environmentStageVars() ? *environmentStageVars() : fallback;
    Handle<EnvironmentSaver> self(this);
    Node* target = _target.Get();
    // Without a target the picture moves to where it already is, so the sequence still runs to its
    // end and Landed still answers the callback.
    glm::vec3 to = target ? target->Position() : GetNode()->Position();
    const auto& move = vars.MoveToEnvironmentTween;
    const auto& snap = vars.LastRotationSnapTween;
    const auto& sway = vars.HandRotationTween;
    // The body reaches the slot's size before it arrives: with a move of 2 s it scales for 1.5 s.
    if (Node* body = _base.Get()) Tween::ScaleTo(body, targetScale, move.Duration * BodyScaleShare).SetUpdate(true);
    // Loops without end (-1), so it has to be killed before the snap; otherwise two tweens would
    // set the rotation of the same node.
    _rotationTween =
        Tween::RotateTo(GetNode(), sway.Strength, sway.Duration).SetLoops(-1, engine::LoopType::Yoyo).SetUpdate(true);
    engine::Sequence::Create()
        .Append(Tween::MoveTo(GetNode(), to, move.Duration).SetEase(move.Ease))
        .AppendCallback([self] {
            if (self) self->_rotationTween.Kill();
        })
        .Append(Tween::RotateTo(GetNode(), glm::vec3(0), snap.Duration).SetEase(snap.Ease))
        .SetUpdate(true)
        .SetTarget(this)
        .OnComplete(engine::Bind(self, &EnvironmentSaver::Landed));
}

void EnvironmentSaver::Landed() {
    carrying = false;
    // Without a snapshot the template's blank picture shows in the slot (it stays off during the capture,
    // so that it is never in the picture it stands for).
    if (auto* background = _background.Get()) background->SetEnabled(true);
    // Moved into a local first, so the stored callback is used once. It runs before the picture is
    // parented to the slot and before the hand lets go.
    if (auto callback = std::move(_diaryCallback)) callback();
    _diaryCallback = nullptr;
    if (auto* cameras = CameraManager::Instance()) cameras->SwitchCamera(CameraManager::eCameras::PlayerCamera, false);
    if (Node* target = _target.Get()) GetNode()->SetParent(target, true);
    if (auto* hands = HandController::Instance()) hands->ReleaseLeftHand();
}

// The endless sway has no end of its own; this covers a picture destroyed in mid-flight.
void EnvironmentSaver::OnDestroy() { _rotationTween.Kill(); }
