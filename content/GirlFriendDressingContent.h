#pragma once
// The girl friend's dressing stage template "StageExtraGirlDressing" (her figure, her book and her next
// button), built from a compact table. The book's spreads are checked when the template is registered.
#include <string>
#include <vector>

namespace GirlFriendDressingContent {

inline constexpr const char* TemplateName = "StageExtraGirlDressing";

struct PieceRow {
    const char* name;  // also the name of its target on her and of her dressed figure's outfit object
    int clothType;     // eClothTypes
    int spread;
    bool rightPage;
    float x, y;  // page-local
};
const std::vector<PieceRow>& Pieces();
int Spreads();

void Register();
std::vector<std::string> Check();

}  // namespace GirlFriendDressingContent
