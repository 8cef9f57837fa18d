#pragma once
// The templates of the short episodes told with the shared pieces alone: College, Cafe, Cinema, Shelter
// and the second park, each from a compact table (places, next button and its ad slot, bubble texts,
// zones with their props and slots, walkers). Their scripted-player moves are the generic ones.
namespace ShortEpisodes {

void Register();  // replaces the stand-ins "EnvironmentCollege", "EnvironmentCafe", ...

}  // namespace ShortEpisodes
