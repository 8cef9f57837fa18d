/*
 * Turns a relative resource path into a full one and reads the file whole. The loaders all go
 * through ReadAll, which has Resolve check the path before the disk is touched, then convert the
 * bytes to their own result type. The root folder is asked from Paths on each call, so a changed
 * assets override applies to the next read. Nothing is cached here.
 */
#include "engine/platform/storage/Resources.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/common/Log.h"
#include "engine/platform/storage/Json.h"
#include "engine/platform/storage/Paths.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

std::string RootPath(ResourceRoot root) {
    return root == ResourceRoot::StreamingAssets ? Paths::StreamingAssetsPath() : Paths::AssetsPath();
}

std::optional<std::string> ReadAll(std::string_view path, ResourceRoot root, bool logMissing) {
    auto full = Resources::Resolve(path, root);
    // Resolve has already logged the refusal, so even TryLoadText is not quiet about a refused
    // path; logMissing covers only files that are not found.
    if (!full) return std::nullopt;
    std::error_code ec;
    std::ifstream in(*full, std::ios::binary);
    // Opening a folder as a stream can succeed on Linux, so the file type is checked as well.
    if (!fs::is_regular_file(*full, ec) || !in.is_open()) {
        if (logMissing) Log::Error("Resource not found: " + std::string(path) + " (looked in " + RootPath(root) + ")");
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Log::Error("Resource could not be read: " + *full);
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

bool Resources::IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
    if (path.find('\\') != std::string_view::npos) return false;  // no second separator to slip ".." through
    size_t start = 0;
    // Runs up to and including size() so that the part after the last slash is checked too. Only a
    // whole part equal to ".." is refused: a/../b fails, a..b/c passes.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> Resources::Resolve(std::string_view path, ResourceRoot root) {
    if (!IsSafeRelativePath(path)) {
        Log::Error("Resource path refused (absolute or outside the assets folder): " + std::string(path));
        return std::nullopt;
    }
    return RootPath(root) + "/" + std::string(path);
}

std::optional<std::string> Resources::TryLoadText(std::string_view path, ResourceRoot root) {
    return ReadAll(path, root, false);
}

std::string Resources::LoadText(std::string_view path, ResourceRoot root) {
    // A missing file and an empty one both give an empty string; TryLoadText tells them apart.
    return ReadAll(path, root, true).value_or(std::string());
}

std::vector<uint8_t> Resources::LoadBytes(std::string_view path, ResourceRoot root) {
    auto text = ReadAll(path, root, true);
    if (!text) return {};
    return std::vector<uint8_t>(text->begin(), text->end());
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path, ResourceRoot root) {
    auto text = ReadAll(path, root, true);
    if (!text) return std::nullopt;
    auto parsed = Json::Parse(*text);
    if (!parsed) Log::Error("Resource is not valid JSON: " + std::string(path));
    return parsed;
}

bool Resources::Exists(std::string_view path, ResourceRoot root) {
    // Checks the path directly instead of through Resolve, so a refused path is a plain false with
    // no log line.
    if (!IsSafeRelativePath(path)) return false;
    std::error_code ec;
    return fs::is_regular_file(RootPath(root) + "/" + std::string(path), ec);
}

}  // namespace engine
