/*
 * Runs a scene button from closed to open to tapped. Enabling resets and closes it, ButtonReady
 * opens it, and OnPointerDown filters presses before OnMouseDownApproved picks one of four
 * outcomes by the button's flags. The star outcome is the long one: the reward flight calls
 * AfterStars, which starts a timed routine that captures the level and then asks the level manager
 * to complete the stage. The _tapped flag guards the whole path and is cleared only by the next
 * enable.
 */
#include "levelflow/buttons/NextStageButton.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/cameras/Camera.h"
#include "engine/routine/Routines.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/HUDManager.h"
#include "levelflow/buttons/StarController.h"
#include "levelflow/camera/CameraManager.h"
#include "levelflow/level/LevelManager.h"
#include "shell/ad/AD.h"
#include "shell/config/GameTest.h"

using engine::Handle;
using engine::Log;
using engine::Tween;

namespace {

const TulvoSDK::GameConfig* Config() { return TulvoSDK::GameConfig::Instance(); }

// The amount shown in the label and the amount flown both come from here, so they agree. Without a
// config both are 50.
int LevelReward() { return Config() ? Config()->Game.LevelRewardAmount : 50; }

DefaultTween FadeTween() { return Config() ? Config()->Tweens.DefaultFadeTween : DefaultTween{}; }

void SetActive(const Handle<engine::Node>& node, bool value) {
    if (auto* n = node.Get()) n->SetActive(value);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Enable and disable

void NextStageButton::OnEnable() {
    _tapped = false;
    if (_isSetPos) PlaceByRay();
    // The renderer must be found before CloseButton below, or an unwired button would keep its
    // open colour on its first enable.
    if (!_spriteRenderer) _spriteRenderer = GetNode()->GetComponent<engine::SpriteRenderer>();
    if (!_manualEvent)
        if (auto* label = _rewardAmount.Get())
            label->SetText((showShengli ? std::string(ShengliPrefix) : std::string()) + std::to_string(LevelReward()));
    Kesh::GameTest::MySetActive(_shenglitongguan.Get(), showShengli);
    SetButtonSprites();
    CloseButton();

    Handle<NextStageButton> self(this);
    readyToPass = LevelManager::OnStageReadyToPass.Subscribe([self] {
        // _triggerManual is read when the event arrives, not at subscription, so an owner may
        // still change it after the enable.
        if (self && !self->_triggerManual) self->ButtonReady();
    });
    inputStateChanged =
        LevelManager::OnInputStateChanged.Subscribe(engine::Bind(self, &NextStageButton::OnInputStateChanged));
}

void NextStageButton::OnDisable() {
    readyToPass = {};
    inputStateChanged = {};
}

void NextStageButton::PlaceByRay() {
    // The ray enters the screen where the interface's TestPos marker sits.
    auto* hud = TulvoSDK::HUDManager::Instance();
    engine::RectTransform* marker = hud ? hud->TestPos.Get() : nullptr;
    engine::Camera* camera = CameraManager::Instance() ? CameraManager::Instance()->MainCamera() : nullptr;
    if (!camera) camera = engine::Camera::Main();
    if (!marker || !camera) {
        Log::Warning("[NextStageButton] no TestPos marker or main camera: the button keeps its place");
        return;
    }
    engine::RaycastHit hit;
    uint32_t mask = static_cast<uint32_t>(Config() ? Config()->Game.DragLayer : 1);
    // A ray that hits nothing on the mask leaves the button where it is.
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(marker->ScreenPosition()), hit, engine::Physics::Infinity,
                                  mask))
        return;
    glm::vec3 p = GetNode()->Position();
    // Only x and z follow the hit. A button at (0, 2, 0) with a hit at (3, 0.5, 7) moves to (3, 2,
    // 7), so its authored height stays.
    GetNode()->SetPosition({hit.point.x, p.y, hit.point.z});
}

// ---------------------------------------------------------------------------------------------------
// Looks

bool NextStageButton::IsOpen() const { return _boxCollider && _boxCollider->Enabled(); }

// OnMouseDownApproved clears _hasSecond without calling this, so the look for the last place
// appears at the next enable.
void NextStageButton::SetButtonSprites() {
    SetActive(_withReward, !_hasSecond);
    SetActive(_withoutReward, _hasSecond);
    if (auto* second = _secondCollider.Get()) second->SetEnabled(_hasSecond);
}

void NextStageButton::CloseButton() {
    if (auto* collider = _boxCollider.Get()) collider->SetEnabled(false);
    if (auto* sprite = _spriteRenderer.Get()) {
        engine::TweenManager::KillTarget(sprite);  // a fade still running would reopen the look
        sprite->SetColor(Config() ? Config()->Game.NextButtonClosedColor : engine::Color{0.6f, 0.6f, 0.6f, 1});
    }
}

void NextStageButton::ButtonReady() {
    if (_tapped) {
        Log::Info("[NextStageButton] " + GetNode()->Name() + " stays closed: it has already completed its stage");
        return;
    }
    if (auto* collider = _boxCollider.Get()) collider->SetEnabled(true);
    TintTo(1);
}

void NextStageButton::OnInputStateChanged(bool locked) {
    // A closed button must keep its closed colour. Tinting it here would make it look open while
    // its collider is off.
    if (!IsOpen()) return;
    TintTo(locked ? DimmedAlpha : 1.0f);
}

void NextStageButton::TintTo(float alpha) {
    auto* sprite = _spriteRenderer.Get();
    if (!sprite) return;
    // The running fade is stopped first, so a quick lock and unlock cannot leave two fades pulling
    // the colour to different alphas. The new one starts from whatever colour was reached.
    engine::TweenManager::KillTarget(sprite);
    DefaultTween fade = FadeTween();
    Tween::ColorTo(sprite, engine::Color{1, 1, 1, alpha}, fade.Duration).SetEase(fade.Ease);
}

// ---------------------------------------------------------------------------------------------------
// Taps

void NextStageButton::OnPointerDown(engine::PointerEventData&) {
    auto* level = LevelManager::Instance();
    // A press during a lock is dropped without marking the button, so the player can tap again
    // once input is free. With no level manager, input counts as not locked.
    if (level && level->IsInputLocked) return;
    if (_tapped) {
        Log::Info("[NextStageButton] second tap on " + GetNode()->Name() + " ignored");
        return;
    }
    OnMouseDownApproved();
}

void NextStageButton::OnMouseDownApproved() {
    // Marked before any outcome runs, so a ready event raised from within CompleteStage finds a
    // button that refuses to reopen.
    MarkTapped();
    auto* level = LevelManager::Instance();
    // The order of the cases matters: _manualEvent wins over _hasSecond, which wins over the star
    // icon. A button with both a second place and an icon therefore completes a plain stage on its
    // first tap.
    if (_manualEvent) {
        GetNode()->SetActive(false);
    } else if (_hasSecond) {
        if (level) level->CompleteStage();
        // The flag stays cleared through the next enable, so the second tap goes on to the star
        // case or the plain one.
        _hasSecond = false;
        GetNode()->SetActive(false);
        Log::Error("点击关闭----00");
    } else if (_spriteIcon) {
        LevelComplete();
    } else {
        GetNode()->SetActive(false);
        if (level) level->CompleteStage();
        Kesh::AD::OpenPlaque("level_fail");
    }
}

// ---------------------------------------------------------------------------------------------------
// Level end

void NextStageButton::LevelComplete() {
    // The button is closed but its node stays active, because AfterStars gives up on a hidden one.
    CloseButton();
    auto* stars = StarController::Instance();
    auto after = engine::Bind(this, &NextStageButton::AfterStars);
    if (!stars) {
        Log::Error("[NextStageButton] no star controller: the level ends without its reward flight");
        after();
        return;
    }
    stars->MoveStars(_spriteIcon.Get(), LevelReward(), after);
}

void NextStageButton::AfterStars() {
    // Hiding the button between tap and arrival ends the sequence here: neither the capture nor
    // the completion follows from this tap.
    if (!IsActiveAndEnabled()) {
        Log::Warning("[NextStageButton] " + GetNode()->Name() + " was hidden before its stars arrived: no capture");
        return;
    }
    engine::StartRoutine(*this, CaptureRoutine(Handle<NextStageButton>(this)));
}

// Static, with a handle in place of this, as the button may be gone after any wait. At normal game
// speed the capture comes 1 second after the stars and the completion request at 1 + 1 + 0.75 =
// 2.75 seconds.
engine::Routine NextStageButton::CaptureRoutine(Handle<NextStageButton> self) {
    // Raised a full CaptureDelay ahead of Capture, which gives listeners time to clear the
    // picture.
    OnCaptureClick.Raise();
    co_await engine::WaitForSeconds(CaptureDelay);
    if (auto* level = LevelManager::Instance()) level->Capture();
    co_await engine::WaitForSeconds(AfterCaptureDelay);
    Tween::DelayedCall(
        CompleteDelay,
        [self] {
            // Locked before CompleteStage, so the stage change it causes does not pay the 10 coin
            // stage reward on top of the level reward.
            if (auto* stars = StarController::Instance()) stars->IsStarsLocked = true;
            if (self) self->GetNode()->SetActive(false);
            // The level flow's own request: it waits out an input lock instead of being dropped.
            if (auto* level = LevelManager::Instance()) level->CompleteStage(eCompleteRequest::Internal);
        },
        true);
}
