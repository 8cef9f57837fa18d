/*
 * Fetches the configuration through its singleton on each call, so no reference is kept here.
 */
#include "framework/managers/Managers.h"

#include "framework/config/GameConfig.h"

TulvoSDK::GameConfig* Managers::GameConfig() const { return TulvoSDK::GameConfig::Instance(); }
