#pragma once
// The boy's dressing stage template "StageBoyDressing" (three candidates, his book and his complete
// button) and a template without candidates "StageBoyDressingReady", built from compact tables. The
// book's spreads are checked when the templates are registered.
#include <string>
#include <vector>

#include "content/dressing/PageBookDressing.h"

namespace BoyDressingContent {

inline constexpr const char* TemplateName = "StageBoyDressing";
inline constexpr const char* ReadyTemplateName = "StageBoyDressingReady";  // no candidates: the book at once
inline constexpr int Candidates = 3;

using PieceRow = PageBookDressing::PieceRow;  // its name is also that of its target on the boy
const std::vector<PieceRow>& Pieces();        // in the order of the dressed figure's outfit objects
int Spreads();

void Register();
std::vector<std::string> Check();  // empty when sound

}  // namespace BoyDressingContent
