#pragma once
// Closes an open load message while its object is shown and puts it back, at the same height, when
// the object hides.
#include "engine/core/Behaviour.h"

class CloseLoadMsgStatus final : public engine::Behaviour {
public:
    bool showingH = false;
    bool myShowLoadMsg = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
