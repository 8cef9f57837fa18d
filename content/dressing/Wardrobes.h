#pragma once
// The wardrobes of the configuration asset, built from compact tables: for every eWardrobes value the
// templates "<Wardrobe>_Left" and "<Wardrobe>_Right" (a page of cloth pieces each) and
// "<Wardrobe>_TargetPositions" (the same-named target sprites on the doll). A piece's picture, place on
// the doll, drawing order, lock and price come from Assets.ClothTypesDict; its name,
// "<Wardrobe>_<Slot><variant>", is unique across the game, since it keys the saved "ClothStates".
#include <string>
#include <vector>

#include "framework/config/GameEnums.h"

namespace Wardrobes {

inline constexpr float PieceSize = 1.6f;      // world units, in the book and on the doll
inline constexpr float DollBaseScale = 2.5f;  // a doll's piece base: a pulled piece (local 0.4) keeps its book size

struct PieceSpec {
    std::string Name;
    eClothTypes Slot = eClothTypes::Top;
    int Variant = 0;
    bool Locked = false;
    bool RV = false;
    bool DefaultHair = false;
};

std::vector<PieceSpec> Page(eWardrobes wardrobe, bool left);  // the pieces of one page, in grid order
void Register();
// Content errors found at load: an included wardrobe without a record or templates, or a page without
// pieces. Each is one line; empty when sound.
std::vector<std::string> Check();

}  // namespace Wardrobes
