/*
 * Queues both scalings in one sequence on the script's own node, so the growth waits until the
 * shrink has ended.
 */
#include "shell/testtools/TestTween.h"

#include "engine/core/Node.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

void TestTween::Start() {
    engine::Handle<engine::Node> self(GetNode());
    engine::Sequence::Create()
        .Append(
            engine::Tween::ScaleTo(self, 0.0f, 10.0f).SetEase(engine::Ease::Linear))  // the engine has no flashing ease
        .Append(engine::Tween::ScaleTo(self, 2.0f, 3.0f).From(0.0f));
}
