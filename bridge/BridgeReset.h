#pragma once
// Process-wide bridge state (the installed Java side, the Java bridge singleton, the task list, the
// saved sound flag) is cleared by Engine::ResetForTests once this hook is in; tests only.
namespace Zeph {

class BridgeReset final {
public:
    BridgeReset() = delete;
    static void EnsureHook();  // cheap; called on first use of any of that state
    static void ResetNow();
};

}  // namespace Zeph
