#pragma once
// One page's set of cloth pieces in the wardrobe book.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "stages/dressing/girl/ClothPiece.h"

class Wardrobe final : public engine::Behaviour {
public:
    // Scene wiring
    std::vector<engine::Handle<ClothPiece>> _clothPieces;
    engine::Handle<ClothPiece> _tutorialTarget;  // may be empty

    void PunchClothes();      // PunchScale on every piece (also re-centres their return tests)
    void ActivateTutorial();  // a tap hint over the tutorial piece; nothing without one
};
