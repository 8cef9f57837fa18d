/*
 * Forwards device, location and screen questions to the platform interface and converts the
 * structured answers into records, a map or a yes/no result. Most calls pass straight through and
 * return at once, with no callback kept here. The safe-area check combines a rectangle converted
 * by NativeParam with the screen area that the interface reports.
 */
#include "bridge/BridgeText.h"
#include "bridge/core/CoreManager.h"
#include "bridge/extend/NativeParam.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

// The core manager's words, nodes, device, location, screen and launch questions.
namespace Zeph {

using R = BridgeText;

// ---- Words, nodes, device and location

void CoreManager::wordFilterUpdate() { mInterface->wordFilterUpdate(); }
std::string CoreManager::wordFilter(const std::string& text) { return mInterface->wordFilter(text); }
void CoreManager::setNodeInfo(const std::string& info) { mInterface->setNodeInfo(info); }
bool CoreManager::GrantedPermission(const std::string& permission) { return mInterface->GrantedPermission(permission); }
LocationInfo CoreManager::GetLocationInfo() { return LocationInfo::FromJson(mInterface->GetLocationInfo()); }
std::string CoreManager::GetCity() { return mInterface->GetCity(); }
std::string CoreManager::GetIp() { return mInterface->GetIp(); }
void CoreManager::OpenDB() { mInterface->OpenDB(); }
std::string CoreManager::GameHolidays() { return mInterface->GameHolidays(); }
std::string CoreManager::PullLaunchAppList() { return mInterface->PullLaunchAppList(); }
void CoreManager::ReportAbTestAction(const std::string& action) { mInterface->ReportAbTestAction(action); }
// ---- Screen and launch

SafeArea CoreManager::GetScreenSafeRect() { return SafeArea::FromJson(mInterface->GetScreenSafeRect()); }
bool CoreManager::SpecialScreenCheck() { return mInterface->SpecialScreenCheck(); }

// Flattens a one-level object into a map by cutting text, not by parsing JSON. {"a":"1","b":"2"}
// loses its quotes to become {a:1,b:2}, then its braces, and is split at commas and colons into
// a=1 and b=2.
std::map<std::string, std::string> CoreManager::GetLaunchOption() {
    std::string text = mInterface->GetLaunchOption();
    Log(Tag, "GetLaunchOption option 1: " + text);
    std::map<std::string, std::string> out;
    // Four characters or fewer, such as "null" or "{}", count as no options.
    if (text.size() <= 4) return out;
    std::erase(text, '"');
    Log(Tag, "GetLaunchOption option 2: " + text);
    // Removing quotes can shorten the text below two characters, and size() - 2 below would then
    // wrap around.
    if (text.size() < 2) return out;
    for (const auto& piece : R::Split(text.substr(1, text.size() - 2), ',', 0)) {
        auto parts = R::Split(piece, ':', 0);
        // A piece without a colon gets an empty value; a repeated key keeps its last value.
        out[parts[0]] = parts.size() > 1 ? parts[1] : "";
    }
    return out;
}

// Treats x and y as the rectangle's centre and scales both position and size. With scale 2, x 100
// and width 40, the horizontal span is 160 to 240. Touching an edge still counts as inside.
bool CoreManager::SafeAreaCheck(const engine::RectTransform* rect) {
    const Extend::NativeParam p = Extend::NativeParam::Convert(rect, Tag);
    const SafeArea area = GetScreenSafeRect();
    const float sx = p.ScaleX();
    const float sy = p.ScaleY();
    return area.left <= sx * p.x - sx * p.width / 2 && sx * p.x + sx * p.width / 2 <= area.right &&
           sy * p.y - sy * p.height / 2 >= area.top && sy * p.y + sy * p.height / 2 <= area.bottom;
}

engine::Canvas* CoreManager::FindRootCanvas(const engine::RectTransform* rect) {
    return rect ? rect->RootCanvas() : nullptr;
}

}  // namespace Zeph
