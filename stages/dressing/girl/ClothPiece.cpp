/*
 * Fills in the SnapPiece hooks for the girl's clothes. Each enable looks up the target sprite
 * again; a tap is first checked against the lock, then the hands are sent, and the pull starts
 * from the right hand's callback. Landing sets the sorting order, adds the optional second layer
 * and passes the piece to LevelManager, with a delayed report after it. The back copy on the page
 * is scaled alongside the piece through the whole trip. Unlocks go through the saved data, which
 * RefreshClothData reads back to set the lock and its marker.
 */
#include "stages/dressing/girl/ClothPiece.h"

#include <algorithm>

#include "engine/core/Bind.h"
#include "engine/core/Engine.h"
#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "engine/tween/CallAfter.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/graphics/Text.h"
#include "environments/EnvironmentBase.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/PoolManager.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/camera/CameraManager.h"
#include "levelflow/level/LevelManager.h"
#include "shell/ad/AD.h"
#include "stages/dressing/DollMoveToEnvironment.h"
#include "stages/dressing/girl/WardrobeBookController.h"
#include "stages/dressing/girl/WardrobeTargetPositions.h"
#include "stages/hands/AnimIDs.h"
#include "stages/hands/HandController.h"

using engine::Handle;
using engine::Log;
using engine::Node;
using engine::Tween;
using engine::TweenManager;

namespace {

constexpr glm::vec3 PullApproach{0, 1, 0};  // a pulled-on piece comes down onto its target from here

const TulvoSDK::GameConfig* Config() { return TulvoSDK::GameConfig::Instance(); }
// Without a GameConfig these helpers give default-constructed values, so callers can use the
// result with no null test. The config is looked up on every call and not kept.
DressingStageVars Vars() { return Config() ? Config()->Game.DressingStage : DressingStageVars{}; }
DefaultTween Appear() { return Config() ? Config()->Tweens.DefaultAppearTween : DefaultTween{}; }
DefaultTween Disappear() { return Config() ? Config()->Tweens.DefaultDisppearTween : DefaultTween{}; }

TulvoSDK::PlayerPrefManager* Prefs() { return TulvoSDK::PlayerPrefManager::Instance(); }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Lifecycle

void ClothPiece::OnEnable() {
    SnapPiece::OnEnable();
    Handle<ClothPiece> self(this);
    pageTurn = WardrobeBookController::OnPageRotateStarted.Subscribe([self] {
        if (self && self->IsPulling()) self->StopPulling();
    });
    Init();
}

void ClothPiece::Awake() {
    // Worn pieces are switched off when the dressing stage completes, before the carry: the bag's move
    // into the summer scene listens for the whole life of the piece instead, and only a worn bag moves.
    Handle<ClothPiece> self(this);
    carried = DollMoveToEnvironment::OnDollMovedToEnvironment.Subscribe([self](bool) {
        if (!self || self->_clothType != eClothTypes::Bag || !self->IsPlaced()) return;
        auto* level = LevelManager::Instance();
        if (level && level->ActiveEnvironmentType == eEnvironments::Summer)
            if (auto* environment = level->ActiveEnvironment())
                self->GetNode()->SetParent(environment->GetNode(), true);
    });
}

void ClothPiece::OnDestroy() { carried = {}; }

void ClothPiece::OnDisable() {
    pageTurn = {};
    SnapPiece::OnDisable();
}

// Runs at every enable, so each step must stand being repeated. The default hair passes through
// twice: the first time it registers and hides itself, and when DressingDoll::HairHandOver
// switches it on again it is set up as an ordinary piece.
void ClothPiece::Init() {
    if (!_isDefaultHair) MakeBackCopy();
    auto* level = LevelManager::Instance();
    if (level)
        if (auto* targets = level->GetWardrobeTargetPositions(_wardrobeType))
            _targetPos = targets->GetTargetPos(*GetNode());
    SetTargetNode(_targetPos ? _targetPos->GetNode() : nullptr);
    // A worn piece can be enabled again while it is on the doll; its position there must not
    // replace the place on the page it returns to.
    if (!IsPlaced()) SetReturnCentre(GetNode()->Position());
    if (_isDefaultHair) {
        if (level) level->DefaultHairOnWardrobe = this;
        // The flag is cleared before the node is switched off. If it stayed set, the next enable
        // would hide the piece again, and TapTaken and ReleaseIgnored would go on ignoring the
        // finger.
        _isDefaultHair = false;
        GetNode()->SetActive(false);
        return;
    }
    // Only a piece wired as locked looks at the saved state; one wired as unlocked just hides both
    // anchors and shows its sprite.
    if (_isLocked) {
        RefreshClothData();
    } else {
        if (auto* hud = _rvHUD.Get()) hud->SetActive(false);
        if (auto* hud = _lockedHUD.Get()) hud->SetActive(false);
        if (auto* sprite = _spriteRenderer.Get()) sprite->GetNode()->SetActive(true);
    }
}

// ---------------------------------------------------------------------------------------------------
// Tap and fetch

bool ClothPiece::TapTaken() {
    if (_isDefaultHair) return true;
    if (!_isLocked) return false;
    if (_isRV) {
        // The unlock is saved by name even when the piece is gone by the time the video ends.
        Handle<ClothPiece> self(this);
        // The name is copied now because the callback may run when there is no node left to ask,
        // and the name is the key of the saved unlock.
        std::string name = GetNode()->Name();
        Kesh::AD::OpenVideo(Kesh::AD::AdNames::skin_mfzs, Kesh::AD::Callback([self, name] {
                                if (self) {
                                    self->UnlockCloth(true);
                                } else if (auto* prefs = Prefs()) {
                                    prefs->SaveClothData(name, true, true);
                                }
                            }));
        return true;
    }
    auto* prefs = Prefs();
    // Too few coins use up the tap and change nothing. At a price of 100, 99 coins are refused and
    // 100 are accepted, leaving 0.
    if (!prefs || prefs->MidLevelCoins() < clothPrice) return true;
    prefs->SetMidLevelCoins(
        TulvoSDK::PlayerPrefManagerBase::AddCoins(prefs->MidLevelCoins(), -static_cast<long long>(clothPrice)));
    UnlockCloth(false);
    Kesh::AD::OpenPlaque(Kesh::AD::AdNames::level_win);
    return true;
}

// A piece without a home is destroyed unless it is hair, so the caller must not go on using it
// after a true result.
bool ClothPiece::HomeMissing() {
    if (_clothType == eClothTypes::Hair) return false;
    engine::Engine::Destroy(GetNode());
    return true;
}

// The level forgets the piece before it is reset, so the slot is cleared while the piece is still
// in its worn state.
void ClothPiece::TapPlaced() {
    if (_clothType == eClothTypes::Hair) return;
    if (auto* level = LevelManager::Instance()) level->RemoveCloth(this);
    ResetPiece(true);
}

void ClothPiece::Fetch() {
    ScaleBackCopy(FetchScale, true);
    if (auto* hands = HandController::Instance()) hands->BringLeftHand(_leftHandPos.Get(), {});
    SetHandController(false);
}

// Sends the right hand to the piece and leaves the pull to its callback, so nothing is pulled
// before the hand gets there. Without hands or a level that callback would never come, hence the
// explicit StopPulling.
void ClothPiece::SetHandController(bool isPull) {
    auto* hands = HandController::Instance();
    auto* level = LevelManager::Instance();
    if (!hands || !level) {
        Log::Warning("[ClothPiece] no hands or level manager: the fetch of " + GetNode()->Name() + " is cancelled");
        StopPulling();
        return;
    }
    hands->_targetPiece = this;
    bool hasCloth = false;
    // Fills hasCloth, which tells whether the slot is already taken; in that case the hand moves
    // at FastMovementMultiplier instead of 1.
    level->CheckClothType(_clothType, hasCloth, false);
    hands->BringRightHand(_rightHandPos ? _rightHandPos.Get() : GetNode(),
                          engine::Bind(this, &ClothPiece::Pull, isPull), AnimIDs::HoldID(),
                          hasCloth ? Vars().FastMovementMultiplier : 1.0f);
}

// ---------------------------------------------------------------------------------------------------
// Pull

bool ClothPiece::PullRefused(bool isReset) {
    auto* level = LevelManager::Instance();
    if (isReset || (level && level->ActiveDollBase() && _targetPos)) return false;
    // Without a doll or a same-named target the piece cannot be worn: it goes straight back.
    Log::Warning("[ClothPiece] " + GetNode()->Name() + " has " + (_targetPos ? "no doll to go to" : "no target") +
                 ": it returns to the wardrobe");
    StopDragging();
    ScaleBackCopyHome();  // the copy grew with the tap; it goes back to 1 on this road too
    OnResetPulled();
    return true;
}

// Needs a LevelManager; PullRefused turns back a pull that is not a reset when there is none.
void ClothPiece::PullBegin() {
    auto* level = LevelManager::Instance();
    GetNode()->SetParent(level->ActiveDollBase(), true);
    float scale = level->ActiveEnvironmentType == eEnvironments::College ? PulledScaleCollege : PulledScale;
    Tween::ScaleTo(GetNode(), scale, PullScaleSeconds);
}

void ClothPiece::ArmReturnTest() {
    if (auto* cameras = CameraManager::Instance()) cameras->SetClothPiece(GetNode());
    // The return test waits for the pull move as well: until then the piece is not under the finger, and
    // it would otherwise go home the moment it was lifted.
    DressingStageVars vars = Vars();
    // The longer time wins: with a release delay of 0.3 s and a pull of 0.5 s, the test is armed
    // at 0.5 s. The drag is checked again then, because it may have ended in the meantime.
    float arm = std::max(vars.DelayToCheckRelease, vars.PullTween.Tween.Duration);
    engine::CallAfter(*this, arm, [](ClothPiece& piece) {
        if (piece.IsDragging()) piece.ArmResnapCheck();
    });
}

void ClothPiece::PullEnded() { ScaleBackCopyHome(); }

void ClothPiece::StopScaled() { ScaleBackCopy(1.0f, false); }

// ---------------------------------------------------------------------------------------------------
// Snap, wear and return

void ClothPiece::SnapTweens(Node* spot) {
    if (!_isPull) {
        SnapPiece::SnapTweens(spot);
        return;
    }
    Node* self = GetNode();
    engine::Sequence::Create()
        .Append(Tween::MoveTo(self, spot->Position() + PullApproach, SnapMoveSeconds))
        .Append(Tween::MoveTo(self, spot->Position(), 0.2f))
        .Insert(SnapRotateDelay, Tween::RotateTo(self, spot->EulerAngles(), SnapRotateSeconds))
        .SetTarget(self);
    Handle<ClothPiece> handle(this);
    // OnClothPlaced is due 0.2 s plus SnapBaseSeconds after the start on both branches; a piece
    // without a base only lacks the turn that would carry the callback.
    if (_base)
        Tween::LocalRotateTo(_base, glm::vec3(0), SnapBaseSeconds).SetDelay(0.2f).OnComplete([handle] {
            if (handle) handle->OnClothPlaced();
        });
    else
        engine::CallAfter(*this, 0.2f + SnapBaseSeconds, [](ClothPiece& piece) { piece.OnClothPlaced(); });
    engine::CallAfter(*this, PullSnapReleaseSeconds, [](ClothPiece&) {
        if (auto* hands = HandController::Instance()) hands->ReleaseRightHand();
    });
}

void ClothPiece::AfterSnap() {
    // The report unlocks input; if the piece is gone by then, input is unlocked all the same.
    Handle<ClothPiece> handle(this);
    // A pulled-on piece reports at 1.2 s, well after the right hand lets go at 0.6 s; the others
    // report at 1 s.
    Tween::DelayedCall(_isPull ? PullReportSeconds : ReportSeconds, [handle] {
        auto* level = LevelManager::Instance();
        if (!level) return;
        if (handle)
            level->ClothPlaced(handle.Get());
        else
            level->UnlockInput();
    });
}

// The second layer is made under the base and remembered in _secondaryHair, so that ResetBegin can
// destroy it when the piece comes off.
void ClothPiece::Worn() {
    if (auto* sprite = _spriteRenderer.Get(); sprite && _targetPos) sprite->SetSortingOrder(_targetPos->SortingOrder());
    if (_hasSecondLayer && _base) {
        if (Node* layer = engine::Templates::Instantiate(_secondLayer, _base.Get())) _secondaryHair = layer;
    }
    if (auto* level = LevelManager::Instance()) level->IsClothTypeFilled(this);
}

void ClothPiece::ReturnedHome() {
    if (auto* cameras = CameraManager::Instance())
        cameras->SwitchCamera(CameraManager::eCameras::ClothSelectionCamera, false);
}

void ClothPiece::ResetBegin() {
    if (Node* layer = _secondaryHair.Get(); _hasSecondLayer && layer) engine::Engine::Destroy(layer);
    _secondaryHair.Reset();
}

// ---------------------------------------------------------------------------------------------------
// Locks

void ClothPiece::RefreshClothData() {
    auto* prefs = Prefs();
    bool unlocked = prefs ? prefs->GetClothType(GetNode()->Name()) : false;
    _isLocked = !unlocked;
    if (unlocked) {
        if (auto* hud = _rvHUD.Get()) hud->SetActive(false);
        if (auto* hud = _lockedHUD.Get()) hud->SetActive(false);
        return;
    }
    // A marker is already in place. Init comes here at every enable, and without this test each
    // one would take another marker from the pool.
    if (_unlockHUD) return;
    Node* anchor = _isRV ? _rvHUD.Get() : _lockedHUD.Get();
    auto* pool = TulvoSDK::PoolManager::Instance();
    if (!anchor || !pool) return;
    anchor->SetActive(true);
    Node* marker = pool->Dequeue(_isRV ? ePoolType::RvUI : ePoolType::LockedUI);
    if (!marker) return;
    marker->SetParent(anchor, false);
    // A pooled marker may still carry the pose of its last use, so scale, position and rotation
    // are all set after it gets its new parent.
    marker->SetLocalScale(glm::vec3(1));
    marker->SetLocalPosition(glm::vec3(0));
    marker->SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (!_isRV)
        if (auto* label = marker->GetComponentInChildren<engine::Text>(true))
            label->SetText(std::to_string(clothPrice));
    _unlockHUD = marker;
}

// The unlock is saved and applied at once, while the puff, the punch and the marker's return to
// the pool wait 0.75 s after a video and 0 s after a coin purchase.
void ClothPiece::UnlockCloth(bool isRV) {
    // The marker must go back to the queue it came from, which _isRV chose in RefreshClothData;
    // the isRV argument only sets the delay and what is saved.
    bool markerIsRV = _isRV;
    engine::CallAfter(*this, isRV ? VideoUnlockDelay : 0.0f, [markerIsRV](ClothPiece& piece) {
        piece.StarPuff();
        piece.PunchScale();
        if (Node* marker = piece._unlockHUD.Get())
            if (auto* pool = TulvoSDK::PoolManager::Instance())
                pool->Queue(markerIsRV ? ePoolType::RvUI : ePoolType::LockedUI, marker);
        piece._unlockHUD.Reset();
    });
    if (auto* prefs = Prefs()) prefs->SaveClothData(GetNode()->Name(), true, isRV);
    // Must follow the save, because it reads the state back by the same name.
    RefreshClothData();
}

void ClothPiece::PunchScale() {
    // A worn piece is not punched, and neither is its copy on the page.
    if (IsPlaced()) return;
    SnapPiece::PunchScale();
    if (!Config()) return;
    const DefaultTweenPunch& punch = Config()->Game.DressingStage.ClothPiecePunchTween;
    if (Node* copy = _connectedPiece.Get()) {
        TweenManager::KillTarget(copy);
        Tween::PunchScale(copy, punch.Strength, punch.Tween.Duration, punch.Vibrato, 1).SetEase(punch.Tween.Ease);
    }
}

// ---------------------------------------------------------------------------------------------------
// Authoring and helpers

void ClothPiece::SetPos() {
    SnapPiece::SetPos();
    _initialScale = glm::vec3(1);
}

void ClothPiece::SetBoxCollider(engine::BoxCollider* addedBox) {
    if (!addedBox) return;
    if (auto* own = _selfCollider.Get()) {
        own->SetSize(addedBox->Size());
        own->SetCenter(addedBox->Center());
    }
    // The added box is removed even when the piece has no collider of its own to take the values.
    engine::Engine::Destroy(addedBox);
}

void ClothPiece::ScaleBackCopy(float scale, bool appear) {
    if (Node* copy = _connectedPiece.Get()) {
        DefaultTween tween = appear ? Appear() : Disappear();
        // The old tween is killed first, so a copy still growing to 1.1 when the piece turns back
        // is not driven to two scales at once.
        TweenManager::KillTarget(copy);
        Tween::ScaleTo(copy, scale, tween.Duration).SetEase(tween.Ease);
    }
}

void ClothPiece::ScaleBackCopyHome() { ScaleBackCopy(1.0f, false); }
