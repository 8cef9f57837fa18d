#pragma once
// A level started in "Main" as a returning player: built at once for a test to play by hand, or played
// by the scripted player from its diary memory with the debug key off, so that no stage may lean on it;
// and a check of the scripted player's log.
#include <string>
#include <vector>

#include "framework/config/GameEnums.h"
#include "tests/support/GameHarness.h"

// Loads "Main" with the given dog saved and builds the environment's level; true when it has stages.
bool BuildLevel(GameHarness& harness, eEnvironments environment, int savedDog = 0);

// Loads "Main" and plays one level; true when the player finished within `maxSeconds` and succeeded.
bool PlayFromMemory(GameHarness& harness, eEnvironments environment, double maxSeconds = 240);

// Each of `lines` (the text after "autoplay: ") stands in `log` in this order, each on a later line
// than the one before, so a step expected twice must be logged twice.
void ExpectAutoplayInOrder(const std::vector<std::string>& log, const std::vector<std::string>& lines);
