#pragma once
// The red-packet entry that the settings button asks. It decides whether red packets are on; the
// online timer and the red-packet windows are not part of this build yet, so the caller's callback
// runs at once.
#include <functional>

namespace Kesh::HongbaoStarter {

class HongbaoCtrl final {
public:
    static inline bool isEnable = false;
    static void CheckShowHongbao(std::function<void()> handlerBack);  // handlerBack may be empty
    static void ResetForTests() { isEnable = false; }
};

}  // namespace Kesh::HongbaoStarter
