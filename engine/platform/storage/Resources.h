#pragma once
// Read-only files packaged with the game, addressed by a relative path under assets/ (Resources) or
// assets/StreamingAssets/ (streaming assets). A missing file logs a line and gives an empty result.
// A path that is absolute or climbs out with ".." is refused (logged), whatever it names.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ResourceRoot { Assets, StreamingAssets };

class Resources final {
public:
    // Reading
    static std::string LoadText(std::string_view path, ResourceRoot root = ResourceRoot::Assets);
    static std::vector<uint8_t> LoadBytes(std::string_view path, ResourceRoot root = ResourceRoot::Assets);
    static std::optional<nlohmann::json> LoadJson(std::string_view path, ResourceRoot root = ResourceRoot::Assets);
    static std::optional<std::string> TryLoadText(std::string_view path,
                                                  ResourceRoot root = ResourceRoot::Assets);  // quiet when missing

    // Queries
    static bool Exists(std::string_view path, ResourceRoot root = ResourceRoot::Assets);
    static std::optional<std::string> Resolve(
        std::string_view path, ResourceRoot root = ResourceRoot::Assets);  // full path, or none if refused
    static bool IsSafeRelativePath(std::string_view path);                 // relative, no "..", no NUL, not empty
};

}  // namespace engine
