#pragma once
// The prom's third stage: Sharon is armed; the prom dresses her; then bubbles, Sharon goes back to her
// first place (10 loops), and 0.5 s after she arrives the stage is done (no panel follows), the boy and
// the doll gather in the centre (0.45 s, 3 loops) and 0.75 s later Jack the DJ comes on and the dance
// starts.
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "environments/DollMover.h"
#include "environments/prom/PromStageBase.h"
#include "levelflow/helpers/PopupSpawner.h"

class PromSharonTapInteraction;

class PromThirdStage final : public PromStageBase {
public:
    static constexpr int WalkLoops = 10;
    static constexpr float GatherDelay = 0.5f;
    static constexpr float GatherSeconds = 0.45f;
    static constexpr int GatherLoops = 3;
    static constexpr float JackDelay = 0.75f;

    // Template data
    engine::Handle<PromSharonTapInteraction> _promGirl;
    engine::Handle<PopupSpawner> _popupSpawnerFirst;
    engine::Handle<DollMover> _sharon;
    engine::Handle<engine::Node> _sharonInitialPos;
    engine::Handle<engine::Node> _jack;
    engine::Handle<DollMover> _dollMale;
    engine::Handle<engine::Node> _dollMaleCenterPos;
    engine::Handle<DollMover> _doll;
    engine::Handle<engine::Node> _dollCenterPos;

    void ActivateStage() override;
    void ContinueStage() override;

private:
    void WalkBack();
    void Gather();
};
