#pragma once
// While a build scope is open, new behaviours wait; when the outermost scope closes they get
// Awake and OnEnable together (see Behaviour.h), so a builder can wire references first.
namespace engine {

class BuildScope final {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
    static bool IsOpen();
};

}  // namespace engine
