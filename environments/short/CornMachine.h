#pragma once
// The cinema's popcorn machine: a marker component without behaviour.
#include "engine/core/Behaviour.h"

class CornMachine final : public engine::Behaviour {};
