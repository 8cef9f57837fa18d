#pragma once
// A plain lazy singleton created under a per-type lock: the first Instance() builds T through its
// parameterless constructor and runs OnSingletonInit() once; later calls return the same object.
#include <memory>
#include <mutex>

namespace Zeph::Extend {

template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& Instance() {
        std::lock_guard<std::mutex> lock(mLock);
        if (!mInstance) {
            mInstance = std::make_unique<T>();
            mInstance->OnSingletonInit();
        }
        return *mInstance;
    }
    static bool Exists() {
        std::lock_guard<std::mutex> lock(mLock);
        return mInstance != nullptr;
    }
    virtual void OnSingletonInit() {}
    virtual void Dispose() {}
    static void ResetForTests() {  // disposes and forgets the instance; the next Instance() builds a new one
        std::unique_ptr<T> old;
        {
            std::lock_guard<std::mutex> lock(mLock);
            old = std::move(mInstance);
        }
        if (old) old->Dispose();
    }

private:
    static inline std::unique_ptr<T> mInstance;
    static inline std::mutex mLock;
};

}  // namespace Zeph::Extend
