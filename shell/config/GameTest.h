#pragma once
// The shell's switches, set at start-up from the channel's record in "mygameconfig.json" (only true
// flags set a switch; none is ever cleared by the file), plus the video-icon switch asked of the
// bridge, and a show-if-different helper for scene objects.
#include <functional>
#include <string>

#include "engine/core/Node.h"

namespace Kesh {

class GameTest final {
public:
    // Switches
    static inline bool isEnabled = false;       // test tools: the channel's "tool" flag or a test project id
    static inline bool isSkipVideoAd = false;   // rewarded videos answer Success without the SDK
    static inline bool isSkipPlaqueAd = false;  // interstitials answer Success without the SDK
    static inline bool skipBanner = false;
    static inline bool skipLoadmsg = false;
    static inline bool OpenHutui = true;     // cross-promotion slot
    static inline bool ShowHongBao = false;  // the settings button's red-packet entry
    static inline bool HW_YSZC = false;      // the settings screen's children's-privacy buttons
    static inline bool isOppoChanel = false;
    static inline bool useAdDebug = false;
    static inline bool debugNoAd = false;
    static inline bool debugPlayAgain = false;

    // Video-icon switch, asked of the bridge's custom switch "vlogo" with retries
    static inline bool OppoVideoIconShow = true;
    static inline bool GetSucc = false;
    static inline const std::string vlogo = "vlogo";
    static constexpr int RequestTimes = 5;
    static inline int CurRequsetTimes = 0;
    static constexpr float RetrySeconds = 3;
    static bool IsVideoIconShow();  // asks once; retries run by themselves
    static void GetOppoVideoStatus();

    // Test projects
    static bool CheckTestProjectId(const std::string& pid);  // a listed id turns the test tools on

    // Scene objects
    static void MySetActive(engine::Node* obj, bool vis);  // changes the active flag only when it differs

    // Data: empties the persistent folder (never following links, never outside it), deletes every
    // preference and asks the platform to exit. Returns false and does nothing on an unsafe folder.
    static bool ResetGameData();
    static bool ClearDataFolder(const std::string& folder);  // false for an empty, relative or root path, or a link
    static inline std::function<void()> exitApplication;     // replaces the platform's exit (tests)

    // Tests
    static void ResetForTests();  // every switch back to its start value
};

}  // namespace Kesh
