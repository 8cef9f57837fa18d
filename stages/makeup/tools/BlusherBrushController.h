#pragma once
// The blusher page's brush.
#include "stages/makeup/tools/MakeupBrushObject.h"

class BlusherBrushController final : public MakeupBrushObject {};
