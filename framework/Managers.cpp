/*
 * Asks the configuration singleton on each call, so callers must allow for null.
 */
#include "framework/Managers.h"

#include "framework/GameConfig.h"

TulvoSDK::GameConfig* Managers::GameConfig() const { return TulvoSDK::GameConfig::Instance(); }
