#pragma once
#include "framework/screens/Menu.h"
