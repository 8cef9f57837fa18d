#pragma once
// The boy's dressing stage template "StageBoyDressing" (three candidates, his book and his complete
// button) and a template without candidates "StageBoyDressingReady", built from compact tables. The
// book's spreads are checked when the templates are registered.
#include <string>
#include <vector>

namespace BoyDressingContent {

inline constexpr const char* TemplateName = "StageBoyDressing";
inline constexpr const char* ReadyTemplateName = "StageBoyDressingReady";  // no candidates: the book at once
inline constexpr int Candidates = 3;

struct PieceRow {
    const char* name;  // also the name of its target on the boy and of his dressed figure's outfit object
    int clothType;     // eClothTypes
    int spread;
    bool rightPage;
    float x, y;  // page-local
};
const std::vector<PieceRow>& Pieces();  // in the order of the dressed figure's outfit objects
int Spreads();

void Register();
std::vector<std::string> Check();  // empty when sound

}  // namespace BoyDressingContent
