#pragma once
// Text to pixels through SDL_ttf with a CJK-capable font (Chinese renders). The font file comes
// from SetFontPath, else the GAME_FONT environment variable, else the WenQuanYi Micro Hei default.
// A missing font gives one clear error line and null textures / zero sizes, never a crash.
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/core/common/Color.h"
#include "engine/render/pixels/Texture.h"

namespace engine {

class Font final {
public:
    static constexpr const char* DefaultPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    // Rendering; null for empty text or when no font can be opened.
    static std::shared_ptr<Texture> RenderText(const std::string& utf8, int pixelSize, Color color);
    static std::shared_ptr<Texture> RenderTextWrapped(const std::string& utf8, int pixelSize, Color color,
                                                      int wrapWidthPx);  // breaks lines at the width and at '\n'
    // One line at the largest size from largestPx down to smallestPx, 2 px a step, no wider than
    // maxWidthPx; at smallestPx when none fits. One font handle is resized for the tries.
    static std::shared_ptr<Texture> RenderTextFitting(const std::string& utf8, int maxWidthPx, int largestPx,
                                                      int smallestPx, Color color);
    static glm::ivec2 Measure(const std::string& utf8, int pixelSize);  // width, height of one line
    static int LineHeight(int pixelSize);

    // Setup
    static void SetFontPath(std::string path);  // closes fonts opened from the previous path
    static std::string FontPath();
    static bool Available();  // the font file opens
    static void CloseAll();   // frees every opened size (tests, shutdown)
};

}  // namespace engine
