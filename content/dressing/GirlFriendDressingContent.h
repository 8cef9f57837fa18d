#pragma once
// The girl friend's dressing stage template "StageExtraGirlDressing" (her figure, her book and her next
// button), built from a compact table. The book's spreads are checked when the template is registered.
#include <string>
#include <vector>

#include "content/dressing/PageBookDressing.h"

namespace GirlFriendDressingContent {

inline constexpr const char* TemplateName = "StageExtraGirlDressing";

using PieceRow = PageBookDressing::PieceRow;  // its name is also that of its target on her
const std::vector<PieceRow>& Pieces();
int Spreads();

void Register();
std::vector<std::string> Check();

}  // namespace GirlFriendDressingContent
