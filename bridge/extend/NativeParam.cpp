/*
 * Measures a UI rectangle against its root canvas and turns the result into screen pixels with a
 * top-left origin. Convert fills a NativeParam in the rectangle's own units, and the Pixel methods
 * later scale those fields by screen size over canvas size. The fields must therefore come from
 * one Convert call: mixing in a later screen size would shift every pixel value.
 */
#include "bridge/extend/NativeParam.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>
#include <sstream>

#include "bridge/core/CoreManager.h"
#include "engine/platform/Screen.h"
#include "engine/platform/storage/Json.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Zeph::Extend {

namespace {

// Default stream formatting keeps six significant digits, so 539.9999 is logged as 540; use the
// fields themselves, not the log, to check precision.
std::string Number(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Toward zero, after absorbing the float noise of the unit conversion (539.9999 is 540).
int Truncate(double value) { return static_cast<int>(std::trunc(value + (value >= 0 ? 1e-3 : -1e-3))); }

}  // namespace

NativeParam NativeParam::Convert(const engine::RectTransform* rect, const std::string& logTag) {
    NativeParam p;
    p.screenWidth = engine::Screen::Width();
    p.screenHeight = engine::Screen::Height();
    // Without a rectangle or root canvas only the screen size is filled in; winWidth and winHeight
    // stay 0, which the scale and pixel methods test before dividing.
    if (rect && rect->RootCanvas()) {
        // Screen pixels per unit of the rectangle along each of its axes.
        const glm::mat4 toScreen = rect->LocalToScreen();
        const float perUnitX = glm::length(glm::vec3(toScreen[0]));
        const float perUnitY = glm::length(glm::vec3(toScreen[1]));
        // A rectangle scaled to nothing on either axis is treated like one without a canvas, since
        // the divisions below would blow up.
        if (perUnitX > 1e-6f && perUnitY > 1e-6f) {
            const glm::vec2 pivot = rect->ScreenPosition();  // origin bottom-left, y up
            const glm::vec2 size = rect->Size();
            p.hasCanvas = true;
            p.width = size.x;
            p.height = size.y;
            p.winWidth = static_cast<float>(p.screenWidth) / perUnitX;
            p.winHeight = static_cast<float>(p.screenHeight) / perUnitY;
            p.x = pivot.x / perUnitX;
            // Flips y to run downward. With a 1920 px high screen, 1.5 px per unit and a pivot at
            // 1500, y is (1920 - 1500) / 1.5 = 280; PixelY then gives 280 * 1920 / 1280 = 420.
            p.y = (static_cast<float>(p.screenHeight) - pivot.y) / perUnitY;
        }
    }
    CoreManager::LogLine(logTag, "ConvertNativeParam: width:" + Number(p.width) + " height:" + Number(p.height) +
                                     " x:" + Number(p.x) + " y:" + Number(p.y) + " winWidth:" + Number(p.winWidth) +
                                     " winHeight:" + Number(p.winHeight));
    return p;
}

float NativeParam::ScaleX() const { return winWidth > 0 ? static_cast<float>(screenWidth) / winWidth : 0; }
float NativeParam::ScaleY() const { return winHeight > 0 ? static_cast<float>(screenHeight) / winHeight : 0; }
int NativeParam::PixelWidth() const { return winWidth > 0 ? Truncate(double(width) * screenWidth / winWidth) : 0; }
int NativeParam::PixelHeight() const { return winHeight > 0 ? Truncate(double(height) * screenHeight / winHeight) : 0; }
int NativeParam::PixelX() const { return winWidth > 0 ? Truncate(double(x) * screenWidth / winWidth) : 0; }
int NativeParam::PixelY() const { return winHeight > 0 ? Truncate(double(y) * screenHeight / winHeight) : 0; }

std::string NativeParam::RectJson() const {
    // The ordered object keeps w, h, x, y in this sequence; a plain json object would sort the
    // keys.
    return engine::Json::Dump(
        nlohmann::ordered_json{{"w", PixelWidth()}, {"h", PixelHeight()}, {"x", PixelX()}, {"y", PixelY()}});
}

}  // namespace Zeph::Extend
