#pragma once
// The red-packet entry. CheckShowHongbao decides whether red packets are on (the remote value "hbsh"
// is 1, or the buy-user id is exactly "default"), starts the online count when they are, and offers the
// new-user packet once until it is claimed. A callback given here runs when no window is shown, else
// when the windows close (see HongbaoWin and TixianWin).
#include <functional>

namespace Kesh::HongbaoStarter {

class HongbaoCtrl final {
public:
    static inline bool isEnable = false;
    static void CheckShowHongbao(std::function<void()> handlerBack);  // handlerBack may be empty
    static void ShowHongbaoWin(std::function<void()> handlerBack);
    static void ShowTixianWin(std::function<void()> handlerBack);
    static void ResetForTests();  // every red-packet record and switch back to its start
};

}  // namespace Kesh::HongbaoStarter
