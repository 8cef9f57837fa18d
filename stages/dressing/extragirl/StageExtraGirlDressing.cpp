/*
 * Registers the stage with RefManager on activation, which is where ExtraGirlClothPiece::SnapBegin
 * looks for the body to hang pieces on, then switches to the cloth selection camera.
 */
#include "stages/dressing/extragirl/StageExtraGirlDressing.h"

#include "engine/core/common/Log.h"
#include "levelflow/camera/CameraManager.h"
#include "stages/dressing/RefManager.h"

void StageExtraGirlDressing::ActivateStage() {
    StageBase::ActivateStage();
    OnStageExtraGirlDressing.Raise();
    if (auto* refs = RefManager::Instance())
        refs->SetSelectedGirl(this);
    else
        engine::Log::Warning("[StageExtraGirlDressing] no RefManager in the scene: her pieces stay where they land");
    if (auto* cameras = CameraManager::Instance())
        cameras->SwitchCamera(CameraManager::eCameras::ClothSelectionCamera, false);
}
