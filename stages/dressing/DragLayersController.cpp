#include "stages/dressing/DragLayersController.h"

#include "levelflow/LevelManager.h"

void DragLayersController::OnEnable() {
    engine::Handle<DragLayersController> self(this);
    activated = LevelManager::OnStageActivated.Subscribe([self](eStages stage) {
        if (self) self->OnStageActivated(stage);
    });
}

void DragLayersController::OnDisable() { activated = {}; }

void DragLayersController::OnStageActivated(eStages stage) {
    auto* level = LevelManager::Instance();
    bool nailSalon = level && level->ActiveEnvironmentType == eEnvironments::NailSalon;
    if (_regularDragLayer) _regularDragLayer->SetActive(stage != eStages::Makeup);
    if (_makeupDragLayer) _makeupDragLayer->SetActive(stage == eStages::Makeup);
    if (_nailSalonDragLayer) _nailSalonDragLayer->SetActive(nailSalon);
}
