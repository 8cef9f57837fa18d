#pragma once
#include "environments/park/Park.h"
