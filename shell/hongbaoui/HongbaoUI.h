#pragma once
// Base of the red-packet windows: shown and hidden by activating its own object. Show keeps the
// callback (replacing an earlier one); Hide(true) calls it once and forgets it.
#include <functional>

#include "engine/core/Behaviour.h"

namespace Kesh::HongbaoStarter {

class HongbaoUI : public engine::Behaviour {
public:
    virtual void Show(std::function<void()> handlerBack, int t);
    virtual void Hide(bool invokeHandlerBack);
    bool IsShown() const;  // active in the scene

protected:
    std::function<void()> handlerBack;
};

}  // namespace Kesh::HongbaoStarter
