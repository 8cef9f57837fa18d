#pragma once
// The blusher page's brush.
#include "stages/makeup/MakeupBrushObject.h"

class BlusherBrushController final : public MakeupBrushObject {};
