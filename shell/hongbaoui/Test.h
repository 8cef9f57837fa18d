#pragma once
// The script of the scene "HongbaoStarterTest", in which the red-packet module is tried alone (the game
// never loads it): it reports the host's show and hide events and offers reset, check, withdrawal and
// tip buttons.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Kesh::HongbaoStarter {

class Test final : public engine::Behaviour {
public:
    static inline int index = 0;  // the next sample tip

    void OnClickReset();  // deletes every preference
    void OnClickCheck();
    void OnClickTixian();
    void OnClickTip();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Subscription shown, hidden;
};

}  // namespace Kesh::HongbaoStarter
