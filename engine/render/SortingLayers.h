#pragma once
// The order of sorting layers, back to front. "Default" is always present; a name that is not in
// the list sorts with "Default" (and is logged once), so a typo never hides a sprite.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers final {
public:
    static void SetOrder(std::vector<std::string> backToFront);  // "Default" is added at the front if absent
    static const std::vector<std::string>& Order();
    static int IndexOf(std::string_view layerName);  // position in the order; unknown: Default's
    static void Reset();                             // back to {"Default"}
};

}  // namespace engine
