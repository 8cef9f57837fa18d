/*
 * Turns the argument list into an Options value in one left-to-right pass, and holds the usage
 * text. Options that take a value consume the arguments after them, and numbers go through
 * ParseNumber, which accepts a text only as a whole. The first problem is written to `error` and
 * ends the pass, so fields set before it keep their values. GameApp::Run looks at `help` first,
 * then at `error`, and uses the other fields only when neither is set.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>

namespace {

// Returns true only when the whole text is one number of type T. On false, `out` may already have
// been changed.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    // stod throws on text that is no number or is out of range, and it accepts "nan" and "inf",
    // hence both the catch and the finite check.
    if constexpr (std::is_floating_point_v<T>) {
        try {
            size_t used = 0;
            out = static_cast<T>(std::stod(text, &used));
            return used == text.size() && std::isfinite(out);
        } catch (...) {
            return false;
        }
    } else {
        // from_chars takes no leading space or plus sign, and a minus only for signed types, so
        // "-1" fails as a seed. "12x" stops before the x and fails the end check.
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && end == text.data() + text.size();
    }
}

}  // namespace

Options Options::Parse(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size() && o.error.empty(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as it is, even one that starts with dashes, and moves `i` past
        // it. `a` still refers to the option's own name.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                o.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless")
            o.headless = true;
        else if (a == "--autoplay")
            o.autoplay = true;
        else if (a == "--debug")
            o.debug = true;
        else if (a == "--check-config")
            o.checkConfig = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--screenshot")
            value(o.screenshot);
        else if (a == "--data-dir")
            value(o.dataDir);
        else if (a == "--assets")
            value(o.assetsDir);
        else if (a == "--seconds") {
            double s = 0;
            // With the value missing, value() has set the error already; the else then stores 0,
            // which goes unread because the run stops at the error.
            if (value(v) && (!ParseNumber(v, s) || s < 0))
                o.error = "--seconds needs a number of seconds >= 0, not \"" + v + "\"";
            else
                o.seconds = s;
        } else if (a == "--levels") {
            int n = 0;
            if (value(v) && (!ParseNumber(v, n) || n < 1))
                o.error = "--levels needs a whole number >= 1, not \"" + v + "\"";
            else
                o.levels = n;
        } else if (a == "--seed") {
            unsigned n = 0;
            if (value(v) && !ParseNumber(v, n))
                o.error = "--seed needs a whole number >= 0, not \"" + v + "\"";
            else
                o.seed = n;
        } else if (a == "--bridge-send") {
            // Three more arguments must follow: with the option at index 0, a list of four passes
            // and a list of three fails.
            if (i + 3 >= args.size())
                o.error = "--bridge-send needs OBJECT METHOD TEXT (TEXT may be \"\")";
            else {
                o.bridgeSends.push_back(BridgeMessage{args[i + 1], args[i + 2], args[i + 3]});
                i += 3;
            }
        } else {
            o.error = "unknown option \"" + a + "\"";
        }
    }
    // Checked after the loop so that --levels may come before --autoplay.
    if (o.error.empty() && o.levels && !o.autoplay) o.error = "--levels only makes sense with --autoplay";
    return o;
}

std::string Options::Usage() {
    return "usage: game [options]\n"
           "  --headless          run without a window (also when no display exists)\n"
           "  --seconds S         run S seconds of game time, then exit\n"
           "  --screenshot PATH   write the last frame as a 1080x1920 PNG at exit\n"
           "  --autoplay          a scripted player plays the levels, one line per stage and level\n"
           "  --levels N          with --autoplay: stop after N levels\n"
           "  --data-dir DIR      folder for saves and snapshots (default: the user's data folder)\n"
           "  --assets DIR        folder holding GameConfig.json and the other assets\n"
           "  --seed N            seed of the game's random numbers (same seed, same game)\n"
           "  --debug             enable the debug keys\n"
           "  --check-config      load and check the configuration files, then exit\n"
           "  --bridge-send OBJECT METHOD TEXT\n"
           "                      deliver an answer of the Android side once the main scene is up\n"
           "                      (may be given several times; delivered in order)\n"
           "  --help              this text\n";
}
