#pragma once
// Takes the level-end picture: over the next frames it flashes, renders and hands over, then calls back.
#include <functional>

#include "framework/SceneSingleton.h"

class EnvironmentCapturer final : public TulvoSDK::SceneSingleton<EnvironmentCapturer> {
public:
    // The end of this frame: the flash; the next: the picture; the one after: the callback and the log line "截图".
    void SaveTexturePNG(std::function<void()> callback);
};
