#pragma once
// An environment with the base's behaviour only (no level names it).
#include "environments/EnvironmentBase.h"

class EnvironmentVetXRay final : public EnvironmentBase {};
