/*
 * Runs fades and flashes through one path, Play, which stops the current sequence and builds a new
 * one: alpha up, peak callback, hold, alpha down, end callback, overlay hidden. The callbacks sit
 * in a Pending record shared by the sequence and the controller. Each is emptied as it is taken,
 * so it runs at most once, whether the sequence reaches it or an interruption does.
 */
#include "levelflow/camera/TransitionController.h"

#include <utility>

#include "engine/core/Bind.h"
#include "engine/core/Node.h"
#include "engine/core/common/Log.h"
#include "engine/tween/TweenManager.h"
#include "framework/audio/SoundManager.h"
#include "framework/config/GameConfig.h"

using engine::Handle;
using engine::Sequence;
using engine::Tween;

namespace {
const GameVariablesEditor* GameVars() {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? &config->Game : nullptr;
}
}  // namespace

const TransitionVars& TransitionController::transitionVars() const {
    // A static object, because the method returns a reference that must stay valid without a
    // config.
    static const TransitionVars defaults;
    const auto* game = GameVars();
    return game ? game->Transitions : defaults;
}

const FlashVars& TransitionController::flashVars() const {
    static const FlashVars defaults;
    const auto* game = GameVars();
    return game ? game->Flash : defaults;
}

void TransitionController::OnEnable() {
    using Callback = std::function<void()>;
    // The event carries no callbacks, so empty ones are bound; they are tested before being
    // called.
    transitionStarted =
        OnTransitionStarted.Subscribe(engine::Bind(this, &TransitionController::Transition, Callback{}, Callback{}));
    flash = OnFlash.Subscribe(engine::Bind(this, &TransitionController::Flash));
}

void TransitionController::OnDisable() {
    transitionStarted = {};
    flash = {};
    // The sequence is killed first so that it cannot reach the callbacks while they are being run
    // here.
    if (effect.IsActive()) {
        effect.Kill();
        FinishInterrupted();
        HideOverlay();
    }
}

void TransitionController::Transition(std::function<void()> callback, std::function<void()> fullCallback) {
    const auto& vars = transitionVars();
    Play(vars.TransitionFadeInTween, vars.TransitionFadeOutTween, {std::move(callback), std::move(fullCallback)});
}

void TransitionController::Flash() {
    if (auto* sound = SoundManager::Instance()) sound->PlaySound(eSFXTypes::Flash);
    const auto& vars = flashVars();
    Play(vars.FlashFadeInTween, vars.FlashFadeOutTween, {});
}

void TransitionController::Play(const DefaultTweenFloat& fadeIn, const DefaultTweenDelay& fadeOut, Pending callbacks) {
    engine::Image* image = _transitionImage.Get();
    if (image) engine::TweenManager::KillTarget(image);
    // Killed separately from the image's tweens, since an effect without an image has no target to
    // be found by.
    effect.Kill();
    // Owed callbacks run once the new effect stands, so one that starts yet another effect cuts this one short in turn.
    std::shared_ptr<Pending> interrupted = std::move(pending);

    // The sequence captures this record rather than the member, which a later effect replaces.
    auto owed = std::make_shared<Pending>(std::move(callbacks));
    pending = owed;
    Handle<TransitionController> self(this);
    if (!image) {
        // Nothing to show: the effect's moments still come, so its callers go on.
        engine::Log::Warning("[TransitionController] no overlay image: the effect runs unseen");
    } else {
        image->GetNode()->SetActive(true);
    }
    SetOverlayAlpha(0);

    auto setAlpha = engine::Bind(self, &TransitionController::SetOverlayAlpha);
    effect = Sequence::Create()
                 .Append(Tween::Float(0, fadeIn.Strength, fadeIn.Duration, setAlpha).SetEase(fadeIn.Ease))
                 .AppendCallback([owed] {
                     // Emptied before the call, so a callback that starts another effect does not
                     // get run again as an owed one.
                     if (auto fn = std::exchange(owed->atPeak, nullptr)) fn();
                     OnFlashAppeared.Raise();
                 })
                 .AppendInterval(fadeOut.Delay)
                 .Append(Tween::Float(fadeIn.Strength, 0, fadeOut.Tween.Duration, setAlpha).SetEase(fadeOut.Tween.Ease))
                 .AppendCallback([owed, self] {
                     if (auto fn = std::exchange(owed->atEnd, nullptr)) fn();
                     if (self) self->HideOverlay();
                 });
    if (image) effect.SetTarget(image);
    // Last on purpose: by now the member and the sequence belong to the new effect.
    RunOwed(interrupted);
}

void TransitionController::FinishInterrupted() { RunOwed(std::exchange(pending, nullptr)); }

void TransitionController::RunOwed(const std::shared_ptr<Pending>& owed) {
    if (!owed) return;
    // Keeps the normal order, peak before end; one that has already run is empty and skipped.
    if (auto fn = std::exchange(owed->atPeak, nullptr)) fn();
    if (auto fn = std::exchange(owed->atEnd, nullptr)) fn();
}

void TransitionController::SetOverlayAlpha(float alpha) {
    if (auto* image = _transitionImage.Get()) image->SetAlpha(alpha);
}

void TransitionController::HideOverlay() {
    if (auto* image = _transitionImage.Get()) image->GetNode()->SetActive(false);
}
