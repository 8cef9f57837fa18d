#pragma once
// College: the greeting bubbles play as soon as the episode starts; when they have closed, the next
// button ends the level.
#include "engine/core/Handle.h"
#include "environments/EnvironmentBase.h"

class PopupSpawner;

class EnvironmentCollege final : public EnvironmentBase {
public:
    engine::Handle<PopupSpawner> _popupSpawner;

protected:
    void OnEnvironmentAction() override;
};
