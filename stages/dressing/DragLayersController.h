#pragma once
// Switches the drag planes by stage: the regular plane outside makeup, the makeup plane during it, and
// the nail-salon plane exactly while the active environment is the nail salon.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "framework/config/GameEnums.h"

class DragLayersController final : public engine::Behaviour {
public:
    // Scene wiring
    engine::Handle<engine::Node> _makeupDragLayer;
    engine::Handle<engine::Node> _regularDragLayer;
    engine::Handle<engine::Node> _nailSalonDragLayer;

    void OnStageActivated(eStages stage);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription activated;
};
