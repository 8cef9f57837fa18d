/*
 * Loads the settings file on the first Get and serves the same cached object from then on; tests
 * can fill or empty that cache.
 */
#include "shell/services/ShellSettings.h"

#include <memory>

#include "engine/core/common/Log.h"
#include "engine/platform/storage/Resources.h"

namespace Kesh {

namespace {
std::unique_ptr<ShellSettings>& Cache() {
    static std::unique_ptr<ShellSettings> cache;
    return cache;
}

std::string Text(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

const ShellSettings& ShellSettings::Get() {
    auto& cache = Cache();
    if (!cache) {
        // Cached before the load, so a missing or unreadable file warns once and is not tried
        // again; the fields then stay empty.
        cache = std::make_unique<ShellSettings>();
        auto json = engine::Resources::LoadJson(ResourcePath);
        if (json && json->is_object()) {
            cache->webHost = Text(*json, "webHost");
            cache->locationHost = Text(*json, "locationHost");
            cache->locationAk = Text(*json, "locationAk");
            cache->wechatPlaceholderAvatar = Text(*json, "wechatPlaceholderAvatar");
        } else {
            engine::Log::Warning(std::string("shell settings missing or unreadable: ") + ResourcePath);
        }
    }
    return *cache;
}

// Fills the cache, so Get does not read the file. References returned by an earlier Get become
// invalid, as they do after ResetForTests.
void ShellSettings::SetForTests(ShellSettings settings) {
    Cache() = std::make_unique<ShellSettings>(std::move(settings));
}

void ShellSettings::ResetForTests() { Cache().reset(); }

}  // namespace Kesh
