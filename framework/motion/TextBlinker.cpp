/*
 * Tweens the chosen label's colour toward Final over Duration and puts Initial back when values
 * are reset.
 */
#include "framework/motion/TextBlinker.h"

namespace TulvoSDK {

void TextBlinker::StartAnimation() {
    AnimatorBase::StartAnimation();
    if (auto* label = Label()) Configure(engine::Tween::ColorTo(label, Final, Duration));
}

void TextBlinker::ResetValues() {
    AnimatorBase::ResetValues();
    if (auto* label = Label()) label->SetColor(Initial);
}

}  // namespace TulvoSDK
