#pragma once
// A cache of the remote game parameters, read through the bridge's core manager. Keep() holds the
// caller's callback and marks the parameters not fetched (no request is sent); Fetched() empties the
// cache, marks them fetched and answers the kept callback. Value() gives, once fetched, the cached
// value; otherwise (or when the key is not cached yet) it reads the core manager's value, trimmed,
// and caches it, a blank one replaced by the default. Each answer is logged with the prefix
// "@@@@@@@@@@@@@@@@@@ GetGameParamValue(". Kesh::Platform holds one; the red-packet module shares it.
#include <functional>
#include <map>
#include <string>

namespace Kesh {

class GameParamCache final {
public:
    using Callback = std::function<void(bool result)>;

    GameParamCache() = default;
    explicit GameParamCache(std::string lineEnd) : lineEnd(std::move(lineEnd)) {}  // ends each log line

    void Keep(Callback callback);
    void Fetched(bool result);
    std::string Value(const std::string& key, const std::string& defaultValue);

    bool IsFetched() const { return fetched; }
    const std::map<std::string, std::string>& Values() const { return values; }
    void Clear();  // not fetched, nothing cached, no callback

private:
    std::string lineEnd;
    bool fetched = false;
    Callback kept;
    std::map<std::string, std::string> values;
};

}  // namespace Kesh
