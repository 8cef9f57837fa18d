/*
 * Ties the next-button subscription to the enabled state, so the captured this is not called once
 * disabled.
 */
#include "levelflow/level/StageBase.h"

#include "levelflow/buttons/NextStageButtonUI.h"

void StageBase::OnEnable() {
    nextStageButton = NextStageButtonUI::OnNextStageButton.Subscribe([this] { OnNextStageButton(); });
}

void StageBase::OnDisable() { nextStageButton = {}; }
