#pragma once
// An authoring marker kept in the scenes; it does nothing at run time.
#include "engine/core/Behaviour.h"

class ClothBaker final : public engine::Behaviour {};
