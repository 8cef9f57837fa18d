#pragma once
// Access to a read-only configuration asset. Instance searches the assets already loaded, then loads
// them from the packaged resources (T::LoadFromResources()); more than one gives an error line and the
// first is used; none gives an error line, an empty result, and a new search on the next access.
// T provides: static const char* ClassName(), static const char* FullTypeName(),
// static std::vector<std::shared_ptr<T>> LoadFromResources().
#include <memory>
#include <string>
#include <vector>

#include "engine/core/common/Log.h"

namespace TulvoSDK {

template <class T>
class AssetSingleton {
public:
    static T* Instance() {
        if (cached) return cached.get();
        auto& loaded = Loaded();
        if (loaded.empty()) {
            for (auto& asset : T::LoadFromResources())
                if (asset) loaded.push_back(std::move(asset));
        }
        std::string prefix = std::string("[") + T::ClassName() + "] ";
        if (loaded.size() > 1)
            engine::Log::Error(prefix + "There is more than 1 object of type - " + T::FullTypeName() +
                               ". Choosing first.");
        if (loaded.empty()) {
            engine::Log::Error(prefix + "Can't find the object - " + T::FullTypeName() +
                               ". Make sure it's on the Resources folder.");
            return nullptr;
        }
        cached = loaded.front();
        return cached.get();
    }

    // Loaded assets (tests and tools put their own here before the first access)
    static void AddLoaded(std::shared_ptr<T> asset) {
        if (asset) Loaded().push_back(std::move(asset));
    }
    static void ClearForTests() {  // forgets the cache and every loaded asset
        cached.reset();
        Loaded().clear();
    }

    virtual ~AssetSingleton() = default;

private:
    static std::vector<std::shared_ptr<T>>& Loaded() {
        static std::vector<std::shared_ptr<T>> list;
        return list;
    }
    static inline std::shared_ptr<T> cached;
};

}  // namespace TulvoSDK
