#pragma once
// The streamer's computer: once armed (by its environment), a tap raises OnComputerTap with the place
// the focus camera should look at. Shared by both streamer homes.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "environments/TapInteraction.h"

class StreamerComputer final : public TapInteraction {
public:
    static inline engine::Event<engine::Node*> OnComputerTap;  // the screen's camera target

    // Template data
    engine::Handle<engine::Node> _cameraTargetPos;

protected:
    void OnPointerDown(engine::PointerEventData& data) override;
};
