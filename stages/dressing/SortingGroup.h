#pragma once
// Keeps a carried figure's sprites drawn together above what it passes over: while enabled, every sprite
// below its node is drawn SortingOrder higher; disabling gives the orders back. The renderer has no
// grouping of its own, so this stands in for one.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

class SortingGroup final : public engine::Behaviour {
public:
    int SortingOrder = 100;  // added to each sprite's own order while enabled

    void SetSortingOrder(int value);  // re-lifts the sprites at once when enabled

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Handle<engine::SpriteRenderer>> lifted;
};
