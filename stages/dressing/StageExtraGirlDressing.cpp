/*
 * Runs the base activation, raises the stage's event, records the stage as selected, then switches
 * the camera if a manager exists.
 */
#include "stages/dressing/StageExtraGirlDressing.h"

#include "levelflow/CameraManager.h"

void StageExtraGirlDressing::ActivateStage() {
    StageBase::ActivateStage();
    OnStageExtraGirlDressing.Raise();
    selected = this;
    if (auto* cameras = CameraManager::Instance())
        cameras->SwitchCamera(CameraManager::eCameras::ClothSelectionCamera, false);
}
