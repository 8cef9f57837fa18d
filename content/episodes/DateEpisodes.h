#pragma once
// The templates of the calmer late episodes, from compact tables: the romantic dinner
// ("EnvironmentRomanticDinner"), the fortune teller, the marriage proposal and the second pub
// ("EnvironmentPubSharon"). Registering them replaces the stand-ins and the scripted player's moves.
namespace DateEpisodes {

void Register();

}  // namespace DateEpisodes
