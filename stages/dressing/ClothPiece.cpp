/*
 * Moves a piece of clothing between its wardrobe page and the doll. A tap locks input and calls
 * the hand; when the hand arrives, Pull lifts the piece, and FixedUpdate makes it follow the
 * finger until it is near its target or back near home. MoveToTargetPos or OnResetPulled then
 * finishes the trip, and the input lock is released at its end. The flags _isPulling, _isDragging,
 * _isPlaced and _isResetting tell which step the piece is in, and the handlers test them to ignore
 * input that belongs to another step.
 */
#include "stages/dressing/ClothPiece.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "environments/EnvironmentBase.h"
#include "framework/GameConfig.h"
#include "framework/InputManager.h"
#include "framework/PlayerPrefManager.h"
#include "framework/PoolManager.h"
#include "framework/audio/HapticManager.h"
#include "framework/audio/SoundManager.h"
#include "levelflow/CameraManager.h"
#include "levelflow/LevelManager.h"
#include "shell/ad/AD.h"
#include "stages/dressing/DollMoveToEnvironment.h"
#include "stages/dressing/SortingGroup.h"
#include "stages/dressing/WardrobeBookController.h"
#include "stages/dressing/WardrobeTargetPositions.h"
#include "stages/hands/AnimIDs.h"
#include "stages/hands/HandController.h"

using engine::Handle;
using engine::Log;
using engine::Node;
using engine::Tween;
using engine::TweenManager;

namespace {

// Fixed parts of the pull and the snap, seconds of scaled time and world units.
constexpr float PulledScale = 0.4f;
// The pulled piece stays slightly larger in the College environment.
constexpr float PulledScaleCollege = 0.44f;
constexpr float PullScaleSeconds = 0.1f;
constexpr float FetchScale = 1.1f;
constexpr float BackCopyDepth = 0.01f;  // behind the piece, along its forward axis
constexpr float DragFollowRate = 10;    // share of the way to the finger per second of fixed steps
constexpr float ReturnSeconds = 0.5f;
constexpr float VideoUnlockDelay = 0.75f;
constexpr glm::vec3 PullApproach{0, 1, 0};  // a pulled-on piece comes down onto its target from here

const TulvoSDK::GameConfig* Config() { return TulvoSDK::GameConfig::Instance(); }
// Returns a copy and falls back to default values without a configuration, so callers need no null
// check.
DressingStageVars Vars() { return Config() ? Config()->Game.DressingStage : DressingStageVars{}; }
DefaultTween Appear() { return Config() ? Config()->Tweens.DefaultAppearTween : DefaultTween{}; }
DefaultTween Disappear() { return Config() ? Config()->Tweens.DefaultDisppearTween : DefaultTween{}; }

// Leaves depth out, since a dragged piece keeps its own z: (0, 0, 5) and (3, 4, 9) are 5 apart.
float PlaneDistance(glm::vec3 a, glm::vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

void Feedback(eHaptics haptic, eSFXTypes sound) {
    if (auto* haptics = HapticManager::Instance()) haptics->PlayHaptic(haptic);
    if (auto* sounds = SoundManager::Instance()) sounds->PlaySound(sound);
}

TulvoSDK::PlayerPrefManager* Prefs() { return TulvoSDK::PlayerPrefManager::Instance(); }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Lifecycle

void ClothPiece::OnEnable() {
    if (auto* sprite = _spriteRenderer.Get()) _initialSort = sprite->SortingOrder();
    // The handlers hold a handle and test it, so an event that reaches them after the piece is
    // destroyed does nothing.
    Handle<ClothPiece> self(this);
    listeners.push_back(TulvoSDK::InputManager::OnInputDown.Subscribe([self](glm::vec2 p) {
        if (self) self->OnInputDown(p);
    }));
    listeners.push_back(TulvoSDK::InputManager::OnInputUp.Subscribe([self] {
        if (self) self->OnInputUp();
    }));
    listeners.push_back(WardrobeBookController::OnPageRotateStarted.Subscribe([self] {
        // A page turn cancels a fetch only while the hand is still on its way; once Pull has run,
        // _isPulling is false and the drag goes on.
        if (self && self->_isPulling) self->StopPulling();
    }));
    Init();
}

void ClothPiece::Awake() {
    // Worn pieces are switched off when the dressing stage completes, before the carry: the bag's move
    // into the summer scene listens for the whole life of the piece instead, and only a worn bag moves.
    Handle<ClothPiece> self(this);
    carried = DollMoveToEnvironment::OnDollMovedToEnvironment.Subscribe([self](bool) {
        if (!self || self->_clothType != eClothTypes::Bag || !self->_isPlaced) return;
        auto* level = LevelManager::Instance();
        if (level && level->ActiveEnvironmentType == eEnvironments::Summer)
            if (auto* environment = level->ActiveEnvironment())
                self->GetNode()->SetParent(environment->GetNode(), true);
    });
}

// Assigning an empty subscription drops the one made in Awake, which OnDisable leaves alone.
void ClothPiece::OnDestroy() { carried = {}; }

void ClothPiece::OnDisable() {
    // Subscriptions made in OnEnable are dropped here, so each enable starts with one set. The
    // pending return is killed as well, so it cannot fire on a disabled piece.
    listeners.clear();
    _objectResetTween.Kill();
}

void ClothPiece::Init() {
    // Runs at each enable, but makes the back copy only once.
    if (!_isCalled && !_isDefaultHair) MakeBackCopy();
    auto* level = LevelManager::Instance();
    if (level)
        if (auto* targets = level->GetWardrobeTargetPositions(_wardrobeType))
            _targetPos = targets->GetTargetPos(*GetNode());
    // A worn piece sits on the doll, so its position now must not replace the home position that
    // FixedUpdate tests against.
    if (!_isPlaced) _initialWorldPos = GetNode()->Position();
    // The default hair registers itself with the level and hides. Its flag is cleared first, so
    // the next time it is enabled it goes on below as an ordinary piece and can get its back copy.
    if (_isDefaultHair) {
        if (level) level->DefaultHairOnWardrobe = this;
        _isDefaultHair = false;
        GetNode()->SetActive(false);
        return;
    }
    if (_isLocked) {
        RefreshClothData();
    } else {
        if (auto* hud = _rvHUD.Get()) hud->SetActive(false);
        if (auto* hud = _lockedHUD.Get()) hud->SetActive(false);
        if (auto* sprite = _spriteRenderer.Get()) sprite->GetNode()->SetActive(true);
    }
}

void ClothPiece::MakeBackCopy() {
    auto* pool = TulvoSDK::PoolManager::Instance();
    Node* copy = pool ? pool->Dequeue(ePoolType::BackType) : nullptr;
    if (!copy) return;  // the pool logs a missing template; the piece works without its back copy
    // Set only once a copy was obtained, so after an empty pool the next enable tries again.
    _isCalled = true;
    Node* self = GetNode();
    copy->SetParent(self->Parent(), false);
    copy->SetPosition(self->Position() + self->Forward() * BackCopyDepth);
    copy->SetRotation(self->Rotation());
    copy->SetLocalScale(self->LocalScale());
    if (auto* sprite = copy->GetComponentInChildren<engine::SpriteRenderer>(true); sprite && _spriteRenderer) {
        sprite->SetSprite(_spriteRenderer->GetSprite());
        // One step below the piece, so the copy shows only when the piece has left: a piece at
        // order 5 gets a copy at 4.
        sprite->SetSortingOrder(_spriteRenderer->SortingOrder() - 1);
    }
    _connectedPiece = copy;
}

// ---------------------------------------------------------------------------------------------------
// Tap and fetch

void ClothPiece::OnPointerDown(engine::PointerEventData&) {
    auto* level = LevelManager::Instance();
    // The level's input lock is shared by the pieces, so while one is being fetched or placed, a
    // tap on another ends here.
    if (!level || level->IsInputLocked || _isDefaultHair) return;

    if (_isLocked) {
        if (_isRV) {
            // The unlock is saved by name even when the piece is gone by the time the video ends.
            Handle<ClothPiece> self(this);
            // Copied now because the callback may run when the node can no longer be asked for its
            // name.
            std::string name = GetNode()->Name();
            Kesh::AD::OpenVideo(Kesh::AD::AdNames::skin_mfzs, Kesh::AD::Callback([self, name] {
                                    if (self) {
                                        self->UnlockCloth(true);
                                    } else if (auto* prefs = Prefs()) {
                                        prefs->SaveClothData(name, true, true);
                                    }
                                }));
            return;
        }
        auto* prefs = Prefs();
        // With too few coins the tap does nothing. With a price of 50, a balance of 49 stops here
        // and a balance of 50 goes through and leaves 0.
        if (!prefs || prefs->MidLevelCoins() < clothPrice) return;
        // The price is widened before the minus sign is applied, so the negative amount is formed
        // in the wide type.
        prefs->SetMidLevelCoins(
            TulvoSDK::PlayerPrefManagerBase::AddCoins(prefs->MidLevelCoins(), -static_cast<long long>(clothPrice)));
        UnlockCloth(false);
        Kesh::AD::OpenPlaque(Kesh::AD::AdNames::level_win);
        return;
    }
    // A piece without a recorded home has nowhere to return to, so tapping it removes it; hair is
    // exempt.
    if (!_initialParent && _clothType != eClothTypes::Hair) {
        engine::Engine::Destroy(GetNode());
        return;
    }
    if (_isDragging) return;
    // Tapping a worn piece takes it off, but worn hair stays on. The level's worn list is updated
    // before the piece starts its way home.
    if (_isPlaced) {
        if (_clothType == eClothTypes::Hair) return;
        level->RemoveCloth(this);
        ResetPiece(true);
        return;
    }

    // From here until Pull or StopPulling the piece only waits for the hand. The lock keeps other
    // pieces from being tapped meanwhile, and each way out has to release it.
    _isPulling = true;
    Feedback(eHaptics::ClothTap, eSFXTypes::ClothTap);
    level->LockInput();
    ScaleWithBackCopy(FetchScale, true);
    if (auto* hands = HandController::Instance()) hands->BringLeftHand(_leftHandPos.Get(), {});
    // The false travels through to Pull as its isReset, so this fetch lifts the piece off the
    // page.
    SetHandController(false);
}

// Sends the right hand to the piece and runs Pull when it arrives. Despite its name, isPull is
// handed to Pull as isReset: true means the way back home.
void ClothPiece::SetHandController(bool isPull) {
    auto* hands = HandController::Instance();
    auto* level = LevelManager::Instance();
    if (!hands || !level) {
        Log::Warning("[ClothPiece] no hands or level manager: the fetch of " + GetNode()->Name() + " is cancelled");
        StopPulling();
        return;
    }
    hands->_targetPiece = this;
    // Filled in by CheckClothType. When the slot is already taken, the hand moves at the
    // configured fast multiplier, otherwise at normal speed.
    bool hasCloth = false;
    level->CheckClothType(_clothType, hasCloth, false);
    Handle<ClothPiece> self(this);
    // Without a grip point of its own, the piece itself is where the hand goes.
    hands->BringRightHand(
        _rightHandPos ? _rightHandPos.Get() : GetNode(),
        [self, isPull] {
            if (self) self->Pull(isPull);
        },
        AnimIDs::HoldID(), hasCloth ? Vars().FastMovementMultiplier : 1.0f);
}

// Runs when the hand has reached the piece. With isReset false it attaches the piece to the doll,
// shrinks it and ends in OnPulled; with isReset true it skips those steps and ends in
// OnResetPulled.
void ClothPiece::Pull(bool isReset) {
    auto* level = LevelManager::Instance();
    DressingStageVars vars = Vars();
    Feedback(eHaptics::ClothPulled, eSFXTypes::ClothPulled);
    _isPulling = false;
    if (!isReset && (!level || !level->ActiveDollBase() || !_targetPos)) {
        // Without a doll or a same-named target the piece cannot be worn: it goes straight back.
        Log::Warning("[ClothPiece] " + GetNode()->Name() + " has " + (_targetPos ? "no doll to go to" : "no target") +
                     ": it returns to the wardrobe");
        _isDragging = false;
        ScaleBackCopyHome();  // the copy grew with the tap; it goes back to 1 on this road too
        OnResetPulled();
        return;
    }
    // Set before the move starts, so the piece can already follow the finger while it is being
    // pulled out, and a finger lifted during the pull already schedules the return.
    _isDragging = true;
    Node* self = GetNode();
    // The goal is taken from the world position before the parent changes.
    glm::vec3 goal = self->Position() + vars.PullPosition;
    Handle<ClothPiece> handle(this);
    if (!isReset) {
        self->SetParent(level->ActiveDollBase(), true);
        float scale = level->ActiveEnvironmentType == eEnvironments::College ? PulledScaleCollege : PulledScale;
        Tween::ScaleTo(self, scale, PullScaleSeconds);
    }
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
        // The base turns to the pose of the "Pos On Hand" child; without that child it turns to
        // zero.
        glm::vec3 pose = _posOnHand ? _posOnHand->LocalEulerAngles() : glm::vec3(0);
        Tween::LocalRotateTo(base, pose, vars.PullRotateTween.Duration).SetEase(vars.PullRotateTween.Ease);
    }
    if (!isReset) {
        if (auto* cameras = CameraManager::Instance()) cameras->SetClothPiece(self);
        // The return test waits for the pull move as well: until then the piece is not under the finger,
        // and it would otherwise go home the moment it was lifted.
        float arm = std::max(vars.DelayToCheckRelease, vars.PullTween.Tween.Duration);
        // The longer of the two times counts: with a check delay of 0.2 s and a pull of 0.5 s, the
        // return test starts after 0.5 s. The drag may have ended by then, hence the test inside.
        DelayedCall(arm, [](ClothPiece& piece) {
            if (piece._isDragging) piece._isResnapCheck = true;
        });
    }
    ScaleBackCopyHome();
}

void ClothPiece::ScaleBackCopyHome() {
    if (Node* copy = _connectedPiece.Get()) {
        // Ends the growth begun by the tap, so two scale tweens do not work on the copy at once.
        TweenManager::KillTarget(copy);
        DefaultTween hide = Disappear();
        Tween::ScaleTo(copy, 1.0f, hide.Duration).SetEase(hide.Ease);
    }
}

void ClothPiece::OnPulled() {
    if (auto* group = _sortingGroup.Get()) group->SetEnabled(true);
    LevelManager::OnClothPulled.Raise();
    auto* input = TulvoSDK::InputManager::Instance();
    // A finger lifted before the drag began was not handled by OnInputUp, so the return is
    // scheduled here when no finger is down. If a return is already waiting, its delay starts
    // again.
    if (!input || !input->IsInputDown()) ScheduleReleaseReturn();
}

// ---------------------------------------------------------------------------------------------------
// Finger and release

void ClothPiece::OnInputDown(glm::vec2 screen) {
    // A new press cancels the waiting return, so a released piece can be caught again within the
    // delay.
    _objectResetTween.Kill();
    _objectResetTween = {};
    glm::vec3 hit;
    if (RaycastDragPlane(screen, hit)) {
        glm::vec3 p = GetNode()->Position();
        // Remembers where the finger holds the piece, so it does not jump to the finger's point.
        // With the piece at x 2 and the hit at x 1.5, the offset is 0.5. The z part comes out as
        // 0, which keeps the piece at its depth.
        _offset = p - glm::vec3(hit.x, hit.y, p.z);
    }
}

void ClothPiece::OnInputUp() {
    if (_isDragging) ScheduleReleaseReturn();
}

void ClothPiece::ScheduleReleaseReturn() {
    // Only one return may wait at a time; the newest release decides when it runs.
    _objectResetTween.Kill();
    _objectResetTween = DelayedCall(Vars().DelayToResetOnRelease, [](ClothPiece& piece) {
        // The piece may have been placed or sent home during the delay, and then there is nothing
        // to return.
        if (piece._isDragging) piece.OnResetPulled();
    });
}

void ClothPiece::OnPointerUp(engine::PointerEventData&) {
    auto* level = LevelManager::Instance();
    // Input locked while this piece is not being pulled means that another piece holds the lock.
    // Going on would reset the hands and unlock input in the middle of that piece's move.
    bool lockedByOther = level && level->IsInputLocked && !_isPulling;
    if (_isDefaultHair || lockedByOther || _isDragging || _isPlaced || _isResetting) return;
    StopPulling();
}

// Cancels a fetch before the piece has left the page: it calls the hands back, unlocks input,
// scales the piece and its copy back to 1 and puts the piece at its home position.
void ClothPiece::StopPulling() {
    _isPulling = false;
    if (auto* hands = HandController::Instance()) hands->ResetHands();
    if (auto* level = LevelManager::Instance()) level->UnlockInput();
    ScaleWithBackCopy(1.0f, false);
    if (Node* home = _initialParent.Get()) {
        GetNode()->SetParent(home, true);
        GetNode()->SetLocalPosition(_initialPos);
    }
}

// Moves the piece and then tests where it is, only during a drag with the finger down. The test
// for the target comes first and returns, so a piece near both places is worn rather than sent
// home.
void ClothPiece::FixedUpdate() {
    auto* input = TulvoSDK::InputManager::Instance();
    if (!_isDragging || !input || !input->IsInputDown()) return;
    Node* self = GetNode();
    glm::vec3 hit;
    if (RaycastDragPlane(glm::vec2(input->_mousePos()), hit)) {
        glm::vec3 p = self->Position();
        glm::vec3 goal{hit.x + _offset.x, hit.y + _offset.y, p.z + _offset.z};
        // With a fixed step of 0.02 s, t is 0.2: the piece covers a fifth of the remaining way, so
        // a gap of 1 becomes 0.8 and then 0.64. The clamp keeps a long step from overshooting the
        // finger.
        float t = std::clamp(engine::Time::fixedDeltaTime * DragFollowRate, 0.0f, 1.0f);
        self->SetPosition(p + (goal - p) * t);
    }
    float snap = Vars().MinSnapDistance;
    if (auto* target = _targetPos.Get();
        target && !_isPlaced &&
        PlaneDistance(self->Position(), target->GetNode()->Position()) < snap * _minSnapDistanceMultiplier) {
        MoveToTargetPos();
        return;
    }
    // Dragging the piece back to its place on the page puts it away. _isResetting is set until
    // ResetPiece, so that lifting the finger during the return does not also run StopPulling.
    if (_isResnapCheck && PlaneDistance(self->Position(), _initialWorldPos) < snap) {
        _isResnapCheck = false;
        _isResetting = true;
        _isDragging = false;
        OnResetPulled();
    }
}

bool ClothPiece::RaycastDragPlane(glm::vec2 screen, glm::vec3& hit) const {
    engine::Camera* camera = nullptr;
    if (auto* cameras = CameraManager::Instance()) camera = cameras->MainCamera();
    // The level's own camera comes first, and the engine's main camera serves when there is none.
    if (!camera) camera = engine::Camera::Main();
    if (!camera) return false;
    engine::RaycastHit result;
    // Without a configuration the ray may hit any layer.
    uint32_t mask = Config() ? static_cast<uint32_t>(Config()->Game.DragLayer) : engine::Physics::AllLayers;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(screen), result, engine::Physics::Infinity, mask))
        return false;
    hit = result.point;
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Snap, wear and return

void ClothPiece::MoveToTargetPos() {
    auto* target = _targetPos.Get();
    if (!target) return;
    Feedback(eHaptics::ClothStartToPlace, eSFXTypes::ClothStartToPlace);
    // The flags change before the piece has moved, so FixedUpdate lets go of it at once and a
    // lifted finger no longer schedules a return. A return already waiting is killed for the same
    // reason.
    _isPlaced = true;
    _isDragging = false;
    _isResnapCheck = false;
    _objectResetTween.Kill();
    Node* self = GetNode();
    Node* spot = target->GetNode();
    Handle<ClothPiece> handle(this);
    auto placed = [handle] {
        if (handle) handle->OnClothPlaced();
    };
    // The hand lets go when the piece arrives, and the level hears of it 0.6 s later. The plain
    // snap moves for 0.4 s, and its turn ends then too (0.15 + 0.25).
    float releaseAt = 0.4f, reportAt = 1.0f;
    if (!_isPull) {
        Tween::MoveTo(self, spot->Position(), 0.4f);
        Tween::RotateTo(self, spot->EulerAngles(), 0.25f).SetDelay(0.15f);
        // OnClothPlaced follows the base's turn; without a base, a timer of the same length stands
        // in for it.
        if (_base)
            Tween::LocalRotateTo(_base, glm::vec3(0), 0.35f).OnComplete(placed);
        else
            DelayedCall(0.35f, [](ClothPiece& piece) { piece.OnClothPlaced(); });
    } else {
        // The pulled-on piece takes 0.4 s to the point above the target and 0.2 s down, so it
        // arrives at 0.6 s. Its placed step comes at 0.55 s on both branches: 0.2 + 0.35 with a
        // base, 0.55 without.
        releaseAt = 0.6f;
        reportAt = 1.2f;
        engine::Sequence::Create()
            .Append(Tween::MoveTo(self, spot->Position() + PullApproach, 0.4f))
            .Append(Tween::MoveTo(self, spot->Position(), 0.2f))
            .Insert(0.15f, Tween::RotateTo(self, spot->EulerAngles(), 0.25f))
            .SetTarget(self);
        if (_base)
            Tween::LocalRotateTo(_base, glm::vec3(0), 0.35f).SetDelay(0.2f).OnComplete(placed);
        else
            DelayedCall(0.55f, [](ClothPiece& piece) { piece.OnClothPlaced(); });
    }
    DelayedCall(releaseAt, [](ClothPiece&) {
        if (auto* hands = HandController::Instance()) hands->ReleaseRightHand();
    });
    // The report unlocks input; if the piece is gone by then, input is unlocked all the same.
    Tween::DelayedCall(reportAt, [handle] {
        auto* level = LevelManager::Instance();
        if (!level) return;
        // The timer is made with Tween::DelayedCall because the member DelayedCall skips its
        // function once the piece is gone, and the unlock below would be lost.
        if (handle)
            level->ClothPlaced(handle.Get());
        else
            level->UnlockInput();
    });
}

// Settles the look of a worn piece: its sorting group goes off and its sprite takes the target's
// order. Then it tells the level that the slot is filled.
void ClothPiece::OnClothPlaced() {
    Feedback(eHaptics::ClothPlaced, eSFXTypes::ClothPlaced);
    if (auto* group = _sortingGroup.Get()) group->SetEnabled(false);
    if (auto* sprite = _spriteRenderer.Get(); sprite && _targetPos) sprite->SetSortingOrder(_targetPos->SortingOrder());
    if (_hasSecondLayer && _base) {
        // The extra layer is remembered in _secondaryHair so that ResetPiece can destroy it when
        // the piece comes off.
        if (Node* layer = engine::Templates::Instantiate(_secondLayer, _base.Get())) _secondaryHair = layer;
    }
    StarPuff();
    if (auto* level = LevelManager::Instance()) level->IsClothTypeFilled(this);
}

// Carries a pulled piece back to its page over ReturnSeconds. The drag flag is cleared first, so
// FixedUpdate does not pull against the tween. ResetPiece runs at the end and restores the exact
// pose and the flags.
void ClothPiece::OnResetPulled() {
    _isDragging = false;
    Node* self = GetNode();
    Node* home = _initialParent.Get();
    // Without a home there is nothing to move to: the hand lets go, and ResetPiece destroys the
    // piece.
    if (!home) {
        if (auto* hands = HandController::Instance()) hands->ReleaseRightHand();
        ResetPiece(false);
        return;
    }
    self->SetParent(home, true);
    Handle<ClothPiece> handle(this);
    // glm gives the angles in radians and the tween takes degrees, so a quarter turn of about
    // 1.571 becomes 90.
    Tween::LocalRotateTo(self, glm::eulerAngles(_initialRotation) * (180.0f / glm::pi<float>()), ReturnSeconds);
    Tween::LocalMoveTo(self, _initialPos, ReturnSeconds).OnComplete([handle] {
        if (!handle) return;
        DressingStageVars vars = Vars();
        if (Node* base = handle->_base.Get())
            Tween::LocalRotateTo(base, glm::vec3(0), vars.PullRotateTween.Duration)
                .SetEase(vars.PullRotateTween.Ease)
                .OnComplete([] {
                    if (auto* cameras = CameraManager::Instance())
                        cameras->SwitchCamera(CameraManager::eCameras::ClothSelectionCamera, false);
                });
        if (auto* hands = HandController::Instance()) hands->ReleaseRightHand();
        handle->ResetPiece(false);
    });
}

// Puts the piece back in its home state. With isScale true and a base present, the base shrinks
// away and grows again at home; otherwise the piece is put there at once.
void ClothPiece::ResetPiece(bool isScale) {
    ++resetCount;
    // Has to be read before _isPlaced is cleared below.
    bool sentBack = _isPlaced && !isScale;  // a worn piece swapped out while another one settles
    _isResetting = false;
    StarPuff();
    Node* self = GetNode();
    Node* home = _initialParent.Get();
    if (!home) {
        engine::Engine::Destroy(self);
        return;
    }
    if (Node* layer = _secondaryHair.Get(); _hasSecondLayer && layer) engine::Engine::Destroy(layer);
    _secondaryHair.Reset();
    self->SetParent(home, true);
    Node* base = _base.Get();
    if (isScale && base) {
        // Read before the shrink starts, so that the base grows back to the size it had.
        glm::vec3 s = base->LocalScale();
        DefaultTween hide = Disappear(), show = Appear();
        Handle<ClothPiece> handle(this);
        engine::Sequence::Create()
            .Append(Tween::ScaleTo(base, 0.0f, hide.Duration).SetEase(hide.Ease))
            .AppendCallback([handle] {
                if (!handle) return;
                // The jump home happens while the base is at scale 0, so it is not seen.
                handle->GetNode()->SetLocalPosition(handle->_initialPos);
                handle->GetNode()->SetLocalRotation(handle->_initialRotation);
            })
            .Append(Tween::ScaleTo(base, s, show.Duration).SetEase(show.Ease).From(0.0f))
            .SetTarget(base);
        // Undoes the scale that Pull gave the whole piece (0.4, or 0.44 for College); the sequence
        // above scales only the base.
        self->SetLocalScale(glm::vec3(1));
    } else {
        self->SetLocalScale(glm::vec3(1));
        self->SetLocalPosition(_initialPos);
        self->SetLocalRotation(_initialRotation);
    }
    if (auto* group = _sortingGroup.Get()) group->SetEnabled(false);
    // Gives back the page's order in place of the target's order taken in OnClothPlaced.
    if (auto* sprite = _spriteRenderer.Get()) sprite->SetSortingOrder(_initialSort);
    _isPlaced = false;
    _isDragging = false;
    _isResnapCheck = false;
    // The lock of a swap belongs to the piece being placed: it is released when that one reports, so no
    // new fetch can start while its hand is still to be released.
    if (!sentBack)
        if (auto* level = LevelManager::Instance()) level->UnlockInput();
}

// ---------------------------------------------------------------------------------------------------
// Locks

void ClothPiece::RefreshClothData() {
    // The saved state is looked up by the node's name, so renaming a piece loses its unlock.
    // Without preferences the piece counts as locked.
    auto* prefs = Prefs();
    bool unlocked = prefs ? prefs->GetClothType(GetNode()->Name()) : false;
    _isLocked = !unlocked;
    if (unlocked) {
        if (auto* hud = _rvHUD.Get()) hud->SetActive(false);
        if (auto* hud = _lockedHUD.Get()) hud->SetActive(false);
        return;
    }
    // Later refreshes of a locked piece keep the marker it has instead of taking another from the
    // pool.
    if (_unlockHUD) return;
    Node* anchor = _isRV ? _rvHUD.Get() : _lockedHUD.Get();
    auto* pool = TulvoSDK::PoolManager::Instance();
    if (!anchor || !pool) return;
    anchor->SetActive(true);
    Node* marker = pool->Dequeue(_isRV ? ePoolType::RvUI : ePoolType::LockedUI);
    if (!marker) return;
    // Pooled markers may carry a pose from earlier use, so it is reset under the new anchor.
    marker->SetParent(anchor, false);
    marker->SetLocalScale(glm::vec3(1));
    marker->SetLocalPosition(glm::vec3(0));
    marker->SetLocalRotation(glm::quat(1, 0, 0, 0));
    // Only the coin marker shows a price.
    if (!_isRV)
        if (auto* label = marker->GetComponentInChildren<engine::Text>(true))
            label->SetText(std::to_string(clothPrice));
    _unlockHUD = marker;
}

void ClothPiece::UnlockCloth(bool isRV) {
    // Remembered so that the marker goes back to the pool it was taken from.
    bool markerIsRV = _isRV;
    // Only the show waits: 0.75 s after a video, no added delay for coins. The save and the
    // refresh below run at once, so the unlock does not depend on this callback.
    DelayedCall(isRV ? VideoUnlockDelay : 0.0f, [markerIsRV](ClothPiece& piece) {
        piece.StarPuff();
        piece.PunchScale();
        if (Node* marker = piece._unlockHUD.Get())
            if (auto* pool = TulvoSDK::PoolManager::Instance())
                pool->Queue(markerIsRV ? ePoolType::RvUI : ePoolType::LockedUI, marker);
        piece._unlockHUD.Reset();
    });
    if (auto* prefs = Prefs()) prefs->SaveClothData(GetNode()->Name(), true, isRV);
    RefreshClothData();
}

void ClothPiece::PunchScale() {
    // A worn piece is left alone, because its position on the doll must not be stored as its place
    // on the page.
    if (_isPlaced) return;
    Node* self = GetNode();
    _initialWorldPos = self->Position();
    if (!Config()) return;
    const DefaultTweenPunch& punch = Config()->Game.DressingStage.ClothPiecePunchTween;
    Tween::PunchScale(self, punch.Strength, punch.Tween.Duration, punch.Vibrato, 1).SetEase(punch.Tween.Ease);
    if (Node* copy = _connectedPiece.Get()) {
        // The copy's running scale tween is ended before the punch starts.
        TweenManager::KillTarget(copy);
        Tween::PunchScale(copy, punch.Strength, punch.Tween.Duration, punch.Vibrato, 1).SetEase(punch.Tween.Ease);
    }
}

// ---------------------------------------------------------------------------------------------------
// Helpers

void ClothPiece::DeactivateCollider() {
    if (auto* c = _selfCollider.Get()) c->SetEnabled(false);
}

// Records the home that returns lead to, so it has to run while the piece lies in its place on the
// page. A piece without a parent at this moment counts as homeless and is destroyed on reset.
void ClothPiece::SetPos() {
    Node* self = GetNode();
    _initialParent = self->Parent();
    _initialPos = self->LocalPosition();
    _initialRotation = self->LocalRotation();
    if (Node* pose = self->FindDeep("Pos On Hand")) _posOnHand = pose;
}

void ClothPiece::SetBoxCollider(engine::BoxCollider* addedBox) {
    if (!addedBox) return;
    if (auto* own = _selfCollider.Get()) {
        // Takes over the size and centre of the added box and then destroys that box, so the piece
        // keeps a single collider.
        own->SetSize(addedBox->Size());
        own->SetCenter(addedBox->Center());
    }
    engine::Engine::Destroy(addedBox);
}

void ClothPiece::StarPuff() {
    if (auto* pool = TulvoSDK::PoolManager::Instance()) pool->Dequeue(ePoolType::StarPof, GetNode()->Position());
}

void ClothPiece::ScaleWithBackCopy(float scale, bool appear) {
    DefaultTween tween = appear ? Appear() : Disappear();
    // The piece and its copy get the same tween, so they stay the same size; a missing copy is
    // skipped.
    for (Node* n : {GetNode(), _connectedPiece.Get()}) {
        if (!n) continue;
        TweenManager::KillTarget(n);
        Tween::ScaleTo(n, scale, tween.Duration).SetEase(tween.Ease);
    }
}

// Runs fn after the delay only if the piece still exists, so callers can use the reference without
// a check. The returned tween lets a caller cancel the call, as ScheduleReleaseReturn does.
Tween ClothPiece::DelayedCall(float seconds, std::function<void(ClothPiece&)> fn) {
    Handle<ClothPiece> self(this);
    return Tween::DelayedCall(seconds,
                              [self, fn = std::move(fn)] {
                                  if (self) fn(*self);
                              })
        .SetTarget(this);
}
