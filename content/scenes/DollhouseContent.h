#pragma once
// The dollhouse's scene content: the house beside the diary (four rooms in eRooms order with their
// lock panels, furniture pieces, camera targets and hand positions), the tutorial hand, the diary's
// entry button with its new-room popup, the back button and the editor screen "Screen_Dollhouse".
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace DollhouseContent {

constexpr int TabCount = 6;     // item tabs of the editor
constexpr int OptionSlots = 3;  // variation options of the editor

void AddToMainScene(engine::Node* root);
void AddScreens(engine::Node* canvas);
// Faults of the configuration's "DollHouse" section that the scene cannot show.
std::vector<std::string> Check();

}  // namespace DollhouseContent
