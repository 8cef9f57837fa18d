#pragma once
// One environment's level played by the scripted player, started from its diary memory as a returning
// player, with the debug key off so that no stage may lean on it; and a check of the player's log.
#include <string>
#include <vector>

#include "framework/config/GameEnums.h"
#include "tests/support/GameHarness.h"

// Loads "Main" and plays one level; true when the player finished within `maxSeconds` and succeeded.
bool PlayFromMemory(GameHarness& harness, eEnvironments environment, double maxSeconds = 240);

// Each of `lines` (the text after "autoplay: ") stands in `log` in this order, each on a later line
// than the one before, so a step expected twice must be logged twice.
void ExpectAutoplayInOrder(const std::vector<std::string>& log, const std::vector<std::string>& lines);
