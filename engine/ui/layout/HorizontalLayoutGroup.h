#pragma once
// Lays its children out in one row, left to right (right to left when reversed). See LayoutGroup.h.
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    void Rebuild() override { LayoutAlong(false); }
};

}  // namespace engine
