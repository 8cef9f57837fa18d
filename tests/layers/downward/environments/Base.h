#pragma once
#include "levelflow/Level.h"
