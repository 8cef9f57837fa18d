#pragma once
// Marks the rental's board rack hint in the template; it has no behaviour of its own.
#include "engine/core/Behaviour.h"

class SurfboardsHint final : public engine::Behaviour {};
