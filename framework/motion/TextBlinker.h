#pragma once
// Blinks a label's colour between Initial and Final.
#include "engine/core/Handle.h"
#include "engine/core/common/Color.h"
#include "engine/ui/graphics/Text.h"
#include "framework/motion/AnimatorBase.h"

namespace TulvoSDK {

class TextBlinker final : public AnimatorBase {
public:
    engine::Color Initial{1, 1, 1, 1};
    engine::Color Final{1, 1, 1, 0};
    engine::Handle<engine::Text> Text;     // plain label
    engine::Handle<engine::Text> TextTMP;  // rich label; used when the plain one is not set

    void StartAnimation() override;
    void ResetValues() override;

private:
    engine::Text* Label() const { return Text ? Text.Get() : TextTMP.Get(); }
};

}  // namespace TulvoSDK
