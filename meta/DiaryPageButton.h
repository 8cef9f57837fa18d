#pragma once
// A page button of the diary: a tap (ignored while the settings screen is open or the diary is
// locked) closes the tutorial hint, stores "IsPageTurned" = 1 and turns the page forward.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class DiaryController;

class DiaryPageButton final : public engine::Behaviour {
public:
    engine::Handle<DiaryController> _diary;  // found among the parents on first use when not set

    void OnPointerDown(engine::PointerEventData& data) override;
};
