#include "environments/short/EnvironmentCollege.h"

#include "engine/core/Log.h"
#include "levelflow/PopupSpawner.h"

void EnvironmentCollege::OnEnvironmentAction() {
    EnvironmentBase::OnEnvironmentAction();
    engine::Handle<EnvironmentCollege> self(this);
    auto end = [self] {
        if (self) self->ActivateNextButton();
    };
    if (auto* bubbles = _popupSpawner.Get()) {
        bubbles->SpawnPopups(end, false, true);
    } else {
        engine::Log::Error("[EnvironmentCollege] no bubbles: the next button opens at once");
        end();
    }
}
