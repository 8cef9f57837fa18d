/*
 * Polls the pointer and moves a dot to it, scaling the dot in on a press and out on a release.
 * With no press, hold or release the check leaves the dot alone.
 */
#include "levelflow/tutorials/InputVisual.h"

#include "engine/core/Node.h"
#include "engine/platform/Input.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "framework/config/GameConfig.h"

using engine::Input;

void InputVisual::Check() {
    auto* dot = _inputPos.Get();
    if (!dot) return;
    bool down = Input::GetPointerDown();
    // A press wins when both are reported together, so the dot pops in.
    bool up = !down && Input::GetPointerUp();
    if (!down && !up && !Input::GetPointer()) return;
    dot->SetAnchoredPosition(Input::PointerPosition());
    if (!down && !up) return;  // held: only followed
    engine::Node* node = dot->GetNode();
    // Ends the scaling still under way, so a quick release does not fight the pop-in.
    engine::TweenManager::KillTarget(node);
    auto* config = TulvoSDK::GameConfig::Instance();
    DefaultTween tween =
        config ? (down ? config->Tweens.DefaultAppearTween : config->Tweens.DefaultDisppearTween) : DefaultTween{};
    engine::Tween::ScaleTo(node, down ? 1.0f : 0.0f, tween.Duration).SetEase(tween.Ease);
}
