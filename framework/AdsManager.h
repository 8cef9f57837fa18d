#pragma once
// The developer's ad manager slot: a scene singleton with no behaviour of its own.
#include "framework/SceneSingleton.h"
#include "framework/TweenIDs.h"

class AdsManager final : public TulvoSDK::SceneSingleton<AdsManager> {
public:
    int ExecutionOrder() const override { return eExecutionOrderBase::AdsManager; }
};
