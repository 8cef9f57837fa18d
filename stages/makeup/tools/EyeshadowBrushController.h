#pragma once
// The eyeshadow page's brush.
#include "stages/makeup/tools/MakeupBrushObject.h"

class EyeshadowBrushController final : public MakeupBrushObject {};
