/*
 * Keeps the gallery's clock and score through a single pass: armed, playing, time over, bubbles,
 * bear, report to the park. The static events of the starter and the ducks drive it, and its own
 * OnTimeOver goes back to the ducks and the lines. The flags playing and timeOver guard the order,
 * so a second start or a late shot has no effect. Nothing here clears timeOver, so one instance
 * plays one round.
 */
#include "environments/amusementpark/AmusementParkDuckStage.h"

#include <cmath>

#include "engine/core/Bind.h"
#include "engine/tween/CallAfter.h"
#include "environments/amusementpark/AmusementParkDuck.h"
#include "environments/amusementpark/AmusementParkDuckStarter.h"
#include "environments/amusementpark/EnvironmentAmusementPark.h"
#include "framework/config/GameConfig.h"
#include "framework/motion/Scaler.h"
#include "levelflow/helpers/BraloExtensions.h"
#include "levelflow/helpers/PopupSpawner.h"

using engine::Handle;
using engine::Tween;

namespace {

float GameDuration() {
    const auto* config = TulvoSDK::GameConfig::Instance();
    return config ? config->Environments.AmusementPark.GameDuration : 20.0f;
}

}  // namespace

std::string AmusementParkDuckStage::FormatTimer(float seconds) {
    // std::lround rounds halves away from zero: 19.5 shows as 20 and 0.4 as 0, so the label can
    // read 0 shortly before the countdown ends.
    long whole = std::lround(seconds);
    return std::to_string(whole == 0 ? 0 : whole);
}

void AmusementParkDuckStage::OnEnable() {
    arm = engine::CallAfter(*this, ArmStarterDelay, [](AmusementParkDuckStage& self) {
        if (auto* starter = self._amusementParkDuckStarter.Get()) starter->ActivateInteraction();
    });
    // Set before the game starts because the countdown later begins from this value, not just for
    // the label.
    _timer = GameDuration();
    ShowTimer();
    started = AmusementParkDuckStarter::OnDuckGameStarted.Subscribe(
        engine::Bind(this, &AmusementParkDuckStage::OnDuckGameStarted));
    shot = AmusementParkDuck::OnDuckShoot.Subscribe(engine::Bind(this, &AmusementParkDuckStage::OnDuckShoot));
}

void AmusementParkDuckStage::OnDisable() {
    started = {};
    shot = {};
    arm.Kill();
}

void AmusementParkDuckStage::ShowTimer() {
    if (auto* label = _timerText.Get()) label->SetText(FormatTimer(_timer));
}

void AmusementParkDuckStage::StartScaler(const Handle<engine::Text>& label) {
    // A missing label or one without a Scaler is passed over; the animation is decoration and the
    // game does not wait for it.
    if (auto* text = label.Get())
        if (auto* scaler = text->GetNode()->GetComponent<TulvoSDK::Scaler>()) scaler->StartAnimation();
}

void AmusementParkDuckStage::OnDuckGameStarted() {
    if (playing || timeOver) return;
    playing = true;
    StartScaler(_timerText);
    Handle<AmusementParkDuckStage> self(this);
    // Start value and length both come from GameDuration, so the number shown at the start is the
    // length of the round in seconds.
    countdown = Tween::Float(_timer, 0, GameDuration(),
                             [self](float value) {
                                 if (!self) return;
                                 self->_timer = value;
                                 self->ShowTimer();
                             })
                    .SetTarget(this)
                    .OnComplete(engine::Bind(self, &AmusementParkDuckStage::OnTimerEnd));
}

void AmusementParkDuckStage::OnDuckShoot(int points) {
    // Points may be negative: a score of 10 and a bomb worth -20 leave -10.
    if (timeOver) return;
    ++shots;
    _score += points;
    if (auto* label = _scoreText.Get()) label->SetText(std::to_string(_score));
}

void AmusementParkDuckStage::OnTimerEnd() {
    playing = false;
    // Set before OnTimeOver is raised below, so a shot or start event that arrives while its
    // listeners run is already refused.
    timeOver = true;
    StartScaler(_scoreText);
    BraloExtensions::ScaleDown(_hint.Get());
    bubbles = engine::CallAfter(*this, BubblesDelay, [](AmusementParkDuckStage& self) {
        PopupSpawner::Play(self._popupSpawner.Get(), engine::Bind(&self, &AmusementParkDuckStage::SpawnBear));
    });
    OnTimeOver.Raise();
}

void AmusementParkDuckStage::SpawnBear() {
    engine::Node* bearNode = _bear.Get();
    // The park is told even when the bear cannot appear, otherwise it would never hear that this
    // stage has ended.
    if (!bearNode || !_bearTopPos || !_bearDownPos) {
        EnvironmentAmusementPark::OnMinistageCompleted.Raise();
        return;
    }
    Handle<AmusementParkDuckStage> self(this);
    // The mask is lifted at the top, after 0.25 s, so the bear rises from behind the gallery's
    // mask but comes down unmasked. The park hears of completion once both moves are over, after
    // 0.4 s in all.
    bear = engine::Sequence::Create()
               .Append(Tween::MoveTo(_bear, _bearTopPos->Position(), BearUpSeconds).SetEase(engine::Ease::OutSine))
               .AppendCallback([self] {
                   if (!self) return;
                   if (auto* sprite = self->_bearSprite.Get())
                       sprite->SetMaskInteraction(engine::SpriteMaskInteraction::None);
               })
               .Append(Tween::MoveTo(_bear, _bearDownPos->Position(), BearDownSeconds).SetEase(engine::Ease::InSine))
               .SetTarget(this)
               .OnComplete([] { EnvironmentAmusementPark::OnMinistageCompleted.Raise(); });
}
