#pragma once
// The doll and boy pictures of Assets.Dolls and Assets.Boys by index, with the index checked: a saved
// or authored index outside the list gives a log line and the first entry; an empty list gives null.
#include "framework/config/AssetVariablesEditor.h"

class DollAssets final {
public:
    static const DollData* Doll(int index);
    static const DollData* Boy(int index);
    static const DollData* SelectedDoll();  // by "SelectedDoll"
    static const DollData* SelectedBoy();   // by "SelectedBoy"
};
