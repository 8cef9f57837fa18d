/*
 * Forwards the shared next-stage button event to the stage while it is enabled.
 */
#include "levelflow/StageBase.h"

#include "levelflow/NextStageButtonUI.h"

void StageBase::OnEnable() {
    nextStageButton = NextStageButtonUI::OnNextStageButton.Subscribe([this] { OnNextStageButton(); });
}

void StageBase::OnDisable() { nextStageButton = {}; }
