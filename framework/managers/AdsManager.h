#pragma once
// The developer's ad manager slot: a scene singleton with no behaviour of its own.
#include "framework/core/SceneSingleton.h"
#include "framework/motion/TweenIDs.h"

class AdsManager final : public TulvoSDK::SceneSingleton<AdsManager> {
public:
    int ExecutionOrder() const override { return eExecutionOrderBase::AdsManager; }
};
