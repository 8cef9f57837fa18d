#pragma once
// The more-games button: shown only on the oppo channel; a click opens the publisher's page.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
}

namespace Assets::Scripts::MyScripts {

class MoreGame final : public engine::Behaviour {
public:
    engine::Handle<engine::Button> _moreGame;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void ShowForChannel();
    engine::Subscription clicked;
};

}  // namespace Assets::Scripts::MyScripts
