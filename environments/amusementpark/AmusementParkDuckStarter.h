#pragma once
// The starter duck of the shooting gallery: armed by its stage (IsConnected), a tap tips the first
// child of _targetDuck backwards (to local z -90 degrees in 0.25 s); then OnDuckGameStarted is raised
// and the decoration ducks are removed.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "environments/TapInteraction.h"

class AmusementParkDuckStarter final : public TapInteraction {
public:
    static inline engine::Event<> OnDuckGameStarted;

    static constexpr float TipSeconds = 0.25f;

    // Template data
    engine::Handle<engine::Node> _targetDuck;
    std::vector<engine::Handle<engine::Node>> _ducks;  // decoration ducks, removed when the game starts

    // Queries
    bool IsStarted() const { return started; }

protected:
    void OnPointerDown(engine::PointerEventData& data) override;

private:
    void StartDuckGame();

    bool tapped = false;
    bool started = false;
};
