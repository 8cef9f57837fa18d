#pragma once
// The game's command line. Parsing never exits the process: a bad option is reported in `error`
// and the caller prints the usage.
#include <optional>
#include <string>
#include <vector>

struct Options {
    // Display
    bool headless = false;   // no window even when a display exists
    std::string screenshot;  // write the last frame as a PNG when the run ends
    // Run length and play
    std::optional<double> seconds;  // game-time seconds to run, then exit 0
    bool autoplay = false;          // a scripted player plays the levels
    std::optional<int> levels;      // with --autoplay: stop after N levels
    // Folders and seeds
    std::string dataDir;           // persistent folder; empty = the user's data folder
    std::string assetsDir;         // empty = assets/ next to the binary, else the source tree
    std::optional<unsigned> seed;  // same seed, same game
    // Tools
    bool debug = false;        // debug keys and the developer's ad layer
    bool checkConfig = false;  // load and validate the configuration files, then exit
    struct BridgeMessage {
        std::string object, method, text;  // an answer as the Android side would send it
    };
    std::vector<BridgeMessage> bridgeSends;  // in the order given, once the main scene and its managers are up
    bool help = false;

    std::string error;  // non-empty when the command line was not understood

    static Options Parse(const std::vector<std::string>& args);  // args without the program name
    static std::string Usage();
};
