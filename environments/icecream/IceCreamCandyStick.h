#pragma once
// Marks the topping that comes last, after the three others: the candy stick. No behaviour.
#include "engine/core/Behaviour.h"

class IceCreamCandyStick final : public engine::Behaviour {};
