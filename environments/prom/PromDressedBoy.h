#pragma once
// The dressed boy of an environment: shown with the pieces he was dressed in (each as its own outfit
// object of the same name), his body and, while he has his own hair, his hair from Assets.Boys of the
// selected boy; the indices of the shown outfit objects are saved as "BoyClothes" (or "RobertClothes")
// with LevelManager::BoyHasDefaultHair. BoyAutoDress reads them back by the same indices. The girl
// friend's figure shows the first outfit object named like each of her pieces, and saves nothing.
// Either way the figure before dressing (_closed) is hidden and the body shown.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"

class BoyClothPiece;
class ExtraGirlClothPiece;

class PromDressedBoy final : public engine::Behaviour {
public:
    // Scene wiring
    std::vector<engine::Handle<engine::Node>> _clothes;  // the outfit objects, in the saved order
    engine::Handle<engine::SpriteRenderer> _boy;
    engine::Handle<engine::SpriteRenderer> _boyHair;
    engine::Handle<engine::Node> _closed;  // shown until the figure is dressed
    bool _isRobert = false;

    void OnClothesWorn(const std::vector<engine::Handle<BoyClothPiece>>& worn);
    void OnClothesWorn(const std::vector<engine::Handle<ExtraGirlClothPiece>>& worn);

private:
    void ShowBody();
};
