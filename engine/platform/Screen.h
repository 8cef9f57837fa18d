#pragma once
// The size of the screen in pixels (portrait 1080x1920 unless the window or a test sets it).
namespace engine {

class Screen final {
public:
    static int Width() { return width; }
    static int Height() { return height; }
    static void SetSize(int w, int h);  // values below 1 are raised to 1
    static float Aspect() { return static_cast<float>(width) / static_cast<float>(height); }  // width / height
    static void ResetForTests() {
        width = DefaultWidth;
        height = DefaultHeight;
    }

    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;

private:
    static inline int width = DefaultWidth;
    static inline int height = DefaultHeight;
};

}  // namespace engine
