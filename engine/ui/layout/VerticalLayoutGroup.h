#pragma once
// Lays its children out in one column, top to bottom (bottom to top when reversed). See LayoutGroup.h.
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    void Rebuild() override { LayoutAlong(true); }
};

}  // namespace engine
