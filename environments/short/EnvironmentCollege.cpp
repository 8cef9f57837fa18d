/*
 * Plays the bubbles at the episode start and passes them the next button as their end callback;
 * without a spawner that callback runs at once.
 */
#include "environments/short/EnvironmentCollege.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "levelflow/helpers/PopupSpawner.h"

void EnvironmentCollege::OnEnvironmentAction() {
    EnvironmentBase::OnEnvironmentAction();
    auto end = engine::Bind(this, &EnvironmentCollege::ActivateNextButton);
    if (auto* bubbles = _popupSpawner.Get()) {
        bubbles->SpawnPopups(end, false, true);
    } else {
        engine::Log::Error("[EnvironmentCollege] no bubbles: the next button opens at once");
        end();
    }
}
