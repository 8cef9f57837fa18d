#pragma once
#include "environments/Base.h"
