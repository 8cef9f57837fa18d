#pragma once
// The one implementation of an interface that a higher layer registers at Awake, so a lower layer can
// call up without including it. Reads null until registered and again once the registering object is
// destroyed (it is held through a handle) or unregisters. Registration is explicit, never a static
// initialiser: a static library drops an object file that nothing references.
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace TulvoSDK {

template <class I>
class Registered {
public:
    template <class T>
    static void Set(T* implementation) {  // T is an engine object that implements I
        owner = engine::Handle<engine::Object>(static_cast<engine::Object*>(implementation));
        service = implementation;
    }
    static void Clear(const I* implementation) {  // only the registered one unregisters
        if (service != implementation) return;
        owner.Reset();
        service = nullptr;
    }
    static I* Get() { return owner ? service : nullptr; }

private:
    static inline engine::Handle<engine::Object> owner;
    static inline I* service = nullptr;
};

}  // namespace TulvoSDK
