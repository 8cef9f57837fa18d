#pragma once
// The eyeshadow page's brush.
#include "stages/makeup/MakeupBrushObject.h"

class EyeshadowBrushController final : public MakeupBrushObject {};
