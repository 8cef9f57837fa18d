#pragma once
// The home's garden gate: armed by the home when the girl stands at it; a tap turns its pivot +30 degrees
// about its forward axis in 0.75 s (out-sine), then raises OnGateOpened. When James has reached the
// centre (EnvironmentHome::OnJamesMovedCenter) it turns back by -30 degrees the same way.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "environments/TapInteraction.h"

class HomeGate final : public TapInteraction {
public:
    static inline engine::Event<> OnGateOpened;
    static constexpr float SwingDegrees = 30;
    static constexpr float SwingSeconds = 0.75f;

    // Template data
    engine::Handle<engine::Node> _gatePivot;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& data) override;

private:
    engine::Subscription jamesMoved;
};
