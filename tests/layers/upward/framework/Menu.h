#pragma once
#include "engine/core/Node.h"
#include "levelflow/Level.h"
