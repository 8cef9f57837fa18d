#pragma once
// Stand-in templates until each environment has its own scene: "StageEnvironments" and one
// "Environment<Name>" per environment, which shows its next button the configured delays after the
// figure has been carried in (at both places for the environments that have two), logging
// "stand-in environment <Name>" when the episode starts.
class EnvironmentPlaceholders final {
public:
    static void Register();  // a registered name is replaced, so real templates registered later win
};
