/*
 * Drives a clothing piece from its page to a figure and back. A tap locks input and starts the
 * subclass's Fetch, the hand's hold calls Pull, and FixedUpdate then follows the finger until the
 * piece snaps to its target or returns home. _isPulling covers the fetch, _isDragging the carry
 * and _isPlaced the worn state. The input lock outlives the tap, so each way out must release it:
 * a cancelled fetch, a reset, a disable, or after a snap the subclass's report. SetPos must have
 * recorded the home first.
 */
#include "stages/dressing/SnapPiece.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Bind.h"
#include "engine/core/Engine.h"
#include "engine/core/common/Log.h"
#include "engine/core/runtime/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/cameras/Camera.h"
#include "engine/tween/CallAfter.h"
#include "engine/tween/TweenManager.h"
#include "framework/audio/HapticManager.h"
#include "framework/audio/SoundManager.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/InputManager.h"
#include "framework/managers/PoolManager.h"
#include "levelflow/camera/CameraManager.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/SortingGroup.h"
#include "stages/hands/HandController.h"

using engine::Handle;
using engine::Node;
using engine::Tween;
using engine::TweenManager;

namespace {

const TulvoSDK::GameConfig* Config() { return TulvoSDK::GameConfig::Instance(); }
// Read anew at each call, with the struct's defaults standing in when there is no config.
DressingStageVars Vars() { return Config() ? Config()->Game.DressingStage : DressingStageVars{}; }
DefaultTween Appear() { return Config() ? Config()->Tweens.DefaultAppearTween : DefaultTween{}; }
DefaultTween Disappear() { return Config() ? Config()->Tweens.DefaultDisppearTween : DefaultTween{}; }

// Depth is left out, so a piece drawn in front of its target can still count as close to it.
float PlaneDistance(glm::vec3 a, glm::vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// glm returns radians, while the rotation tweens are given degrees.
glm::vec3 Degrees(glm::quat q) { return glm::eulerAngles(q) * (180.0f / glm::pi<float>()); }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Lifecycle

void SnapPiece::OnEnable() {
    // Normally recorded only once, because wearing a piece can change its sorting order and a
    // later enable would then take the worn order for the original.
    if (!_sortRecorded || ReadsSortAtEveryEnable()) {
        if (auto* sprite = _spriteRenderer.Get()) _initialSort = sprite->SortingOrder();
        _sortRecorded = true;
    }
    listeners.push_back(TulvoSDK::InputManager::OnInputDown.Subscribe(engine::Bind(this, &SnapPiece::OnInputDown)));
    listeners.push_back(TulvoSDK::InputManager::OnInputUp.Subscribe(engine::Bind(this, &SnapPiece::OnInputUp)));
}

void SnapPiece::OnDisable() {
    listeners.clear();
    _objectResetTween.Kill();
    // A piece fetched or held when its stage goes (a dressing closed from its environment) gives the
    // input back; nothing else would.
    if (UnlocksOnDisable() && (_isPulling || _isDragging))
        if (auto* level = LevelManager::Instance()) level->UnlockInput();
}

// ---------------------------------------------------------------------------------------------------
// Tap and fetch

void SnapPiece::OnPointerDown(engine::PointerEventData&) {
    auto* level = LevelManager::Instance();
    // The lock taken by one fetch makes taps on other pieces do nothing until it is released.
    if (!level || level->IsInputLocked) return;
    if (TapTaken()) return;
    // A piece whose page slot is gone could not return, so by default HomeMissing destroys it and
    // ends the tap.
    if (!_initialParent && HomeMissing()) return;
    if (_isDragging) return;
    if (_isPlaced) {
        TapPlaced();
        return;
    }
    // The return test measures from where the piece lies on its page, wherever the book has moved it.
    if (CentresReturnAtTap()) _initialWorldPos = GetNode()->Position();
    // Set together with the lock so that OnPointerUp can tell this piece's own lock from one held
    // by another.
    _isPulling = true;
    Feedback(static_cast<int>(eHaptics::ClothTap));
    level->LockInput();
    // A scale tween still running from an earlier cancel or punch would fight the one started
    // below.
    KillOwnTweens();
    DefaultTween show = Appear();
    Tween::ScaleTo(GetNode(), _initialScale * FetchScaleTo(), show.Duration).SetEase(show.Ease);
    // Comes last because a fetch may be cancelled on the spot, as BringHands does without a hand
    // controller. StopPulling can then undo everything set above.
    Fetch();
}

bool SnapPiece::HomeMissing() {
    engine::Log::Warning("[" + GetNode()->Name() + "] has no page slot to return to: removed");
    engine::Engine::Destroy(GetNode());
    return true;
}

// Starts the carry once the hand has hold. With isReset true the piece is lifted and then sent
// straight home, without PullBegin and without arming the return test.
void SnapPiece::Pull(bool isReset) {
    DressingStageVars vars = Vars();
    Feedback(static_cast<int>(eHaptics::ClothPulled));
    _isPulling = false;
    // A refusal leaves the piece neither pulling nor dragging; the input lock is not touched here.
    if (PullRefused(isReset)) return;
    _isDragging = true;
    Node* self = GetNode();
    if (!isReset) PullBegin();
    // The lift is relative to where the piece is now: from (1, 2, 0), a PullPosition of (0, 1, 0)
    // leads to (1, 3, 0).
    glm::vec3 goal = self->Position() + vars.PullPosition;
    Handle<SnapPiece> handle(this);
    Tween::RotateBy(self, vars.PullRotateOffset, vars.PullRotateTween.Duration).SetEase(vars.PullRotateTween.Ease);
    Tween::MoveTo(self, goal, vars.PullTween.Tween.Duration)
        .SetEase(vars.PullTween.Tween.Ease)
        .OnComplete([handle, isReset] {
            if (!handle) return;
            if (isReset)
                handle->OnResetPulled();
            else
                handle->OnPulled();
        });
    if (Node* base = _base.Get()) {
        glm::vec3 pose = _posOnHand ? _posOnHand->LocalEulerAngles() : glm::vec3(0);
        Tween::LocalRotateTo(base, pose, vars.PullRotateTween.Duration).SetEase(vars.PullRotateTween.Ease);
    }
    if (!isReset) ArmReturnTest();
    PullEnded();
}

// The piece starts its carry near home. Without this delay, FixedUpdate would find it close to its
// slot and send it back at once.
void SnapPiece::ArmReturnTest() {
    engine::CallAfter(*this, Vars().DelayToCheckRelease, [](SnapPiece& piece) { piece._isResnapCheck = true; });
}

// A finger lifted before the drag began did not schedule a return in OnInputUp, so the state of
// the finger is checked again here.
void SnapPiece::OnPulled() {
    if (auto* group = _sortingGroup.Get()) group->SetEnabled(true);
    LevelManager::OnClothPulled.Raise();
    auto* input = TulvoSDK::InputManager::Instance();
    if (!input || !input->IsInputDown()) ScheduleReleaseReturn();
}

// ---------------------------------------------------------------------------------------------------
// Finger and release

void SnapPiece::OnInputDown(glm::vec2 screen) {
    // A new press within the release delay keeps the piece out, so the player can let go and grab
    // again.
    _objectResetTween.Kill();
    _objectResetTween = {};
    glm::vec3 hit;
    if (RaycastDragPlane(screen, hit)) {
        glm::vec3 p = GetNode()->Position();
        // Keeps the gap between finger and piece so that it does not jump to the finger. A piece
        // at (3, 4) pressed at (1, 1) gives (2, 3, 0); z is always 0, which preserves the piece's
        // depth.
        _offset = p - glm::vec3(hit.x, hit.y, p.z);
    }
}

void SnapPiece::OnInputUp() {
    if (_isDragging) ScheduleReleaseReturn();
}

// Replaces a pending timer, so only the latest release counts. The flag is tested again when the
// time is up, because the piece may have snapped or returned by then.
void SnapPiece::ScheduleReleaseReturn() {
    _objectResetTween.Kill();
    _objectResetTween = engine::CallAfter(*this, Vars().DelayToResetOnRelease, [](SnapPiece& piece) {
        if (piece._isDragging) piece.OnResetPulled();
    });
}

// Cancels a fetch when the finger lifts before the hand has the piece. Once dragging, a release is
// left to OnInputUp and its delay.
void SnapPiece::OnPointerUp(engine::PointerEventData&) {
    auto* level = LevelManager::Instance();
    bool lockedByOther = level && level->IsInputLocked && !_isPulling;
    if (ReleaseIgnored() || lockedByOther || _isDragging || _isPlaced || _isResetting) return;
    StopPulling();
}

// Abandons the fetch: frees the hands and the input, then puts the piece back in its slot. Its
// tweens are killed first so that none moves it away again afterwards.
void SnapPiece::StopPulling() {
    _isPulling = false;
    if (auto* hands = HandController::Instance()) hands->ResetHands();
    if (auto* level = LevelManager::Instance()) level->UnlockInput();
    KillOwnTweens();
    DefaultTween hide = Disappear();
    Tween::ScaleTo(GetNode(), _initialScale * StopScaleTo(), hide.Duration).SetEase(hide.Ease);
    StopScaled();
    if (Node* home = _initialParent.Get()) {
        GetNode()->SetParent(home, true);
        GetNode()->SetLocalPosition(_initialPos);
    }
}

// Moves the held piece and tests where it is, only while the finger is down. The snap is tested
// before the return home, so the target wins when both are in range.
void SnapPiece::FixedUpdate() {
    auto* input = TulvoSDK::InputManager::Instance();
    if (!_isDragging || !input || !input->IsInputDown()) return;
    Node* self = GetNode();
    glm::vec3 hit;
    if (RaycastDragPlane(glm::vec2(input->_mousePos()), hit)) {
        glm::vec3 p = self->Position();
        glm::vec3 goal{hit.x + _offset.x, hit.y + _offset.y, p.z + _offset.z};
        // The piece covers a share of the remaining way at each step. At a rate of 10 and a step
        // of 0.02 s the share is 0.2, so 5 units away it moves 1. The clamp stops it from
        // overshooting.
        float t = std::clamp(engine::Time::fixedDeltaTime * DragFollowRate, 0.0f, 1.0f);
        self->SetPosition(p + (goal - p) * t);
    }
    if (Node* target = _targetNode.Get();
        target && !_isPlaced && PlaneDistance(self->Position(), target->Position()) < SnapDistance()) {
        MoveToTargetPos();
        return;
    }
    // Uses the configured distance itself, without the multiplier or a subclass's SnapDistance.
    if (_isResnapCheck && PlaneDistance(self->Position(), _initialWorldPos) < Vars().MinSnapDistance) {
        _isResnapCheck = false;
        // Makes OnPointerUp ignore the finger's release during the flight home, until ResetPiece
        // clears it.
        _isResetting = true;
        _isDragging = false;
        OnResetPulled();
    }
}

// A multiplier of 2 turns a configured distance of 0.5 into 1, making the piece easier to place.
float SnapPiece::SnapDistance() const { return Vars().MinSnapDistance * _minSnapDistanceMultiplier; }

// Finds the world point under the finger, preferring the camera manager's camera. Returns false
// without a camera or a hit and leaves hit unwritten, so callers must test the result.
bool SnapPiece::RaycastDragPlane(glm::vec2 screen, glm::vec3& hit) const {
    engine::Camera* camera = nullptr;
    if (auto* cameras = CameraManager::Instance()) camera = cameras->MainCamera();
    if (!camera) camera = engine::Camera::Main();
    if (!camera) return false;
    engine::RaycastHit result;
    // Without a config, colliders on every layer can be hit, not just the drag plane.
    uint32_t mask = Config() ? static_cast<uint32_t>(Config()->Game.DragLayer) : engine::Physics::AllLayers;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(screen), result, engine::Physics::Infinity, mask))
        return false;
    hit = result.point;
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Snap, wear and return

void SnapPiece::MoveToTargetPos() {
    Node* spot = _targetNode.Get();
    if (!spot) return;
    Feedback(static_cast<int>(eHaptics::ClothStartToPlace));
    // Marks the piece as worn at the start of the snap, not on landing, so FixedUpdate lets go of
    // it at once and cannot snap it twice.
    _isPlaced = true;
    _isDragging = false;
    _isResnapCheck = false;
    _objectResetTween.Kill();
    // The order matters: SnapBegin may change the parent, and the scale tween to 1 is relative to
    // that parent. AfterSnap follows directly, so its delays count from the snap and not from the
    // landing.
    SnapBegin(spot);
    SnapTweens(spot);
    AfterSnap();
}

void SnapPiece::SnapTweens(Node* spot) {
    Node* self = GetNode();
    Tween::MoveTo(self, spot->Position(), SnapMoveSeconds);
    Tween::RotateTo(self, spot->EulerAngles(), SnapRotateSeconds).SetDelay(SnapRotateDelay);
    if (ScalesOnSnap()) Tween::ScaleTo(self, 1.0f, SnapMoveSeconds);
    Handle<SnapPiece> handle(this);
    // Either way OnClothPlaced comes after SnapBaseSeconds: from the end of the base's rotation,
    // or from a plain timer when there is no base.
    if (Node* base = _base.Get()) {
        Tween::LocalRotateTo(base, glm::vec3(0), SnapBaseSeconds).OnComplete([handle] {
            if (handle) handle->OnClothPlaced();
        });
    } else {
        engine::CallAfter(*this, SnapBaseSeconds, [](SnapPiece& piece) { piece.OnClothPlaced(); });
    }
    // The hand lets go when the move is done, independently of OnClothPlaced.
    engine::CallAfter(*this, SnapMoveSeconds, [](SnapPiece&) {
        if (auto* hands = HandController::Instance()) hands->ReleaseRightHand();
    });
}

// The sorting group switched on for the carry goes off before Worn, where a subclass may take over
// the target's sorting order.
void SnapPiece::OnClothPlaced() {
    Feedback(static_cast<int>(eHaptics::ClothPlaced));
    if (auto* group = _sortingGroup.Get()) group->SetEnabled(false);
    StarPuff();
    Worn();
}

// Flies the piece back to its slot and finishes in ResetPiece. If the slot is gone, the hand is
// freed first and ResetPiece then destroys the piece.
void SnapPiece::OnResetPulled() {
    _isDragging = false;
    Node* self = GetNode();
    Node* home = _initialParent.Get();
    if (!home) {
        if (auto* hands = HandController::Instance()) hands->ReleaseRightHand();
        ResetPiece(false);
        return;
    }
    // The parent changes first, keeping the world pose, because the recorded position and rotation
    // are local to the home.
    self->SetParent(home, true);
    Handle<SnapPiece> handle(this);
    Tween::LocalRotateTo(self, Degrees(_initialRotation), ReturnSeconds);
    Tween::LocalMoveTo(self, _initialPos, ReturnSeconds).OnComplete([handle] {
        if (!handle) return;
        DressingStageVars vars = Vars();
        if (Node* base = handle->_base.Get())
            Tween::LocalRotateTo(base, glm::vec3(0), vars.PullRotateTween.Duration)
                .SetEase(vars.PullRotateTween.Ease)
                .OnComplete([handle] {
                    if (handle) handle->ReturnedHome();
                });
        // The hand is released before ResetPiece unlocks the input, so the next fetch does not
        // meet a hand that is still holding.
        if (auto* hands = HandController::Instance()) hands->ReleaseRightHand();
        handle->ResetPiece(false);
    });
}

// Puts the piece back into its unworn state at home. With isScale and a base it shrinks where it
// is and grows again in its slot; otherwise it is placed there immediately.
void SnapPiece::ResetPiece(bool isScale) {
    ++resetCount;
    // Must be read before _isPlaced is cleared below. A worn piece reset with false gives true and
    // keeps the lock; a tapped worn piece (isScale true) or a returning carry (not placed) gives
    // false and unlocks.
    bool sentBack = _isPlaced && !isScale;  // a worn piece swapped out while another one settles
    _isResetting = false;
    StarPuff();
    Node* self = GetNode();
    Node* home = _initialParent.Get();
    // Nothing is restored on this path, since the node is destroyed.
    if (!home) {
        engine::Engine::Destroy(self);
        if (UnlocksWhenRemoved())
            if (auto* level = LevelManager::Instance()) level->UnlockInput();
        return;
    }
    ResetBegin();
    self->SetParent(home, true);
    Node* base = _base.Get();
    if (isScale && base) {
        // Remembered before shrinking, as the size to grow back to.
        glm::vec3 s = base->LocalScale();
        DefaultTween hide = Disappear(), show = Appear();
        Handle<SnapPiece> handle(this);
        auto sequence = engine::Sequence::Create()
                            .Append(Tween::ScaleTo(base, 0.0f, hide.Duration).SetEase(hide.Ease))
                            .AppendCallback([handle] {
                                if (!handle) {
                                    engine::Log::Warning("transform == null");
                                    return;
                                }
                                // The jump to the slot happens while the base has scale 0, so it
                                // is not seen.
                                handle->GetNode()->SetLocalPosition(handle->_initialPos);
                                handle->GetNode()->SetLocalRotation(handle->_initialRotation);
                            })
                            .Append(Tween::ScaleTo(base, s, show.Duration).SetEase(show.Ease).From(0.0f))
                            .SetTarget(base);
        ResetSequenceBuilt(sequence);
        self->SetLocalScale(HomeScale());
    } else {
        self->SetLocalScale(glm::vec3(1));
        self->SetLocalPosition(_initialPos);
        self->SetLocalRotation(_initialRotation);
        self->SetLocalScale(HomeScale());
    }
    if (auto* group = _sortingGroup.Get()) group->SetEnabled(false);
    // Outfit pieces opt out of this and keep the order they took when worn.
    if (RestoresSortOnReset())
        if (auto* sprite = _spriteRenderer.Get()) sprite->SetSortingOrder(_initialSort);
    _isPlaced = false;
    _isDragging = false;
    _isResnapCheck = false;
    // The lock of a swap belongs to the piece being placed: it is released when that one reports, so no
    // new fetch can take the right hand before the snap has let go of it.
    if (!sentBack)
        if (auto* level = LevelManager::Instance()) level->UnlockInput();
}

// Also records where the piece lies now as the centre of the return test, even when there is no
// config and so no punch.
void SnapPiece::PunchScale() {
    if (_isPlaced) return;
    Node* self = GetNode();
    _initialWorldPos = self->Position();
    if (!Config()) return;
    const DefaultTweenPunch& punch = Config()->Game.DressingStage.ClothPiecePunchTween;
    Tween::PunchScale(self, punch.Strength, punch.Tween.Duration, punch.Vibrato, 1).SetEase(punch.Tween.Ease);
}

// ---------------------------------------------------------------------------------------------------
// Helpers

void SnapPiece::SwitchCollider(bool state) {
    if (auto* c = _selfCollider.Get()) c->SetEnabled(state);
}

// Records the home that every return uses, so it must run while the piece rests in its slot at its
// normal scale. A wired _posOnHand stays if no child of that name is found.
void SnapPiece::SetPos() {
    Node* self = GetNode();
    _initialParent = self->Parent();
    _initialPos = self->LocalPosition();
    _initialRotation = self->LocalRotation();
    _initialScale = self->LocalScale();
    if (Node* pose = self->FindDeep("Pos On Hand")) _posOnHand = pose;
}

// One number selects both the haptic and the sound, so the values used here must mean the same
// event in eHaptics and eSFXTypes. Reordering just one of the enums would pair them wrongly.
void SnapPiece::Feedback(int kind) {
    if (auto* haptics = HapticManager::Instance()) haptics->PlayHaptic(static_cast<eHaptics>(kind));
    if (auto* sounds = SoundManager::Instance()) sounds->PlaySound(static_cast<eSFXTypes>(kind));
}

void SnapPiece::StarPuff() {
    if (auto* pool = TulvoSDK::PoolManager::Instance()) pool->Dequeue(ePoolType::StarPof, GetNode()->Position());
}

// Covers tweens that target the piece's node; those made for _base target another node.
void SnapPiece::KillOwnTweens() { TweenManager::KillTarget(GetNode()); }

// Lays a pooled copy of the sprite behind the piece on the same parent. It is made once, but a
// failed dequeue leaves _isCalled false, so a later call can try again.
void SnapPiece::MakeBackCopy() {
    if (_isCalled) return;
    auto* pool = TulvoSDK::PoolManager::Instance();
    Node* copy = pool ? pool->Dequeue(ePoolType::BackType) : nullptr;
    if (!copy) return;  // the pool logs a missing template; the piece works without its back copy
    _isCalled = true;
    Node* self = GetNode();
    copy->SetParent(self->Parent(), false);
    copy->SetPosition(self->Position() + self->Forward() * BackCopyDepth);
    copy->SetRotation(self->Rotation());
    copy->SetLocalScale(self->LocalScale());
    if (auto* sprite = copy->GetComponentInChildren<engine::SpriteRenderer>(true); sprite && _spriteRenderer) {
        sprite->SetSprite(_spriteRenderer->GetSprite());
        // One step below the piece: order 12 puts the copy at 11.
        sprite->SetSortingOrder(_spriteRenderer->SortingOrder() - 1);
    }
    _connectedPiece = copy;
}
