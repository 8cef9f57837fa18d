/*
 * Reacts to each activated stage by switching three optional drag planes, holding the subscription
 * from enable to disable. The nail-salon plane depends on the level's active environment, not on
 * the stage, so it can be on together with either of the others.
 */
#include "stages/dressing/DragLayersController.h"

#include "engine/core/Bind.h"
#include "levelflow/level/LevelManager.h"

void DragLayersController::OnEnable() {
    activated = LevelManager::OnStageActivated.Subscribe(engine::Bind(this, &DragLayersController::OnStageActivated));
}

void DragLayersController::OnDisable() { activated = {}; }

void DragLayersController::OnStageActivated(eStages stage) {
    auto* level = LevelManager::Instance();
    // Without a level manager this is false, so the nail-salon plane is switched off.
    bool nailSalon = level && level->ActiveEnvironmentType == eEnvironments::NailSalon;
    if (_regularDragLayer) _regularDragLayer->SetActive(stage != eStages::Makeup);
    if (_makeupDragLayer) _makeupDragLayer->SetActive(stage == eStages::Makeup);
    if (_nailSalonDragLayer) _nailSalonDragLayer->SetActive(nailSalon);
}
