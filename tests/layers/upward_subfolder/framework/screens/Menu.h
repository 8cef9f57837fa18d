#pragma once
#include "levelflow/level/Level.h"
