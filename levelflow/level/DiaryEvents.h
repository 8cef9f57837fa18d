#pragma once
// What the diary tells the level flow. The diary lives in a higher layer, so its controller derives
// from this class and raises the events through it; the level flow's debug picker listens here and
// never includes the diary.
#include "engine/core/Event.h"

class DiaryEvents {
public:
    static inline engine::Event<> OnEventsSet;  // the diary is shown and has added its listeners

protected:
    DiaryEvents() = default;
    ~DiaryEvents() = default;
};
