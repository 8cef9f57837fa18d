#pragma once
// A UI rectangle measured against its root canvas, as the SDK's native ads and the safe-area check
// take it. Sizes are in the rectangle's own units (canvas units unless it or a parent is scaled); x is
// the distance from the canvas's left edge to the pivot and y from the pivot down to the canvas's top
// edge. Pixel values scale by screen size / canvas size and truncate toward zero, so they are the
// rectangle's on-screen pixels measured from the top-left corner.
#include <string>

namespace engine {
class RectTransform;
}

namespace Zeph::Extend {

struct NativeParam {
    bool hasCanvas = false;  // false: every value stays 0
    float width = 0, height = 0, x = 0, y = 0;
    float winWidth = 0, winHeight = 0;  // the root canvas, in the rectangle's units
    int screenWidth = 0, screenHeight = 0;

    // Logs "ConvertNativeParam: width:... height:... x:... y:... winWidth:... winHeight:..." under logTag.
    static NativeParam Convert(const engine::RectTransform* rect, const std::string& logTag);

    float ScaleX() const;  // screen width / canvas width; 0 without a canvas
    float ScaleY() const;
    int PixelWidth() const;
    int PixelHeight() const;
    int PixelX() const;
    int PixelY() const;
    std::string RectJson() const;  // {"w":..,"h":..,"x":..,"y":..} in pixels, without spaces
};

}  // namespace Zeph::Extend
