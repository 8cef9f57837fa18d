#pragma once
// A dot under the pointer: pops in where the pointer goes down, follows it while held and pops out
// where it is released. The same check runs in the frame update, the late update and each physics step.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

class InputVisual final : public engine::Behaviour {
public:
    engine::Handle<engine::RectTransform> _inputPos;  // the dot

protected:
    void Update() override { Check(); }
    void LateUpdate() override { Check(); }
    void FixedUpdate() override { Check(); }

private:
    void Check();
};
