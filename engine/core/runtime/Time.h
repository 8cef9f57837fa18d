#pragma once
// The game clock. Headless, every frame is exactly 1/60 s of game time; fixed steps every 0.02 s.

namespace engine {

class Time final {
public:
    static inline float deltaTime = 0;  // scaled seconds of the current frame (fixedDeltaTime inside FixedUpdate)
    static inline float unscaledDeltaTime = 0;
    static inline double time = 0;          // scaled seconds since start
    static inline double unscaledTime = 0;  // real game seconds since start, ignoring timeScale
    static inline double fixedTime = 0;
    static inline float timeScale = 1;
    static inline float fixedDeltaTime = 0.02f;
    static inline long frameCount = 0;
    static inline bool inFixedStep = false;

    static constexpr float FrameSeconds = 1.0f / 60.0f;
    static void Reset();
};

}  // namespace engine
