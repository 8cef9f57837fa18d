#pragma once
// Cinema, two places. At the first, the environment's props ride along with the doll, the bubbles
// before the popcorn play and then every tap-to-place zone arms (mark them _manualActivate); the
// placement completion shows the next button, and the first showing plays the after-corn bubbles. At
// the second place the popcorn sound stops, the shutter sounds, the spotlights fade in and pulse until
// the level ends, and CompleteDelay later the second next button shows.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "environments/EnvironmentBase.h"
#include "framework/motion/DefaultTween.h"

class PopupSpawner;

class EnvironmentCinema final : public EnvironmentBase {
public:
    static constexpr float SpotlightFadeIn = 3.25f;  // seconds, in-bounce, from alpha 0 to 1
    static constexpr float SpotlightLow = 0.9f;      // the pulse's low alpha

    // Template data
    std::vector<engine::Handle<engine::SpriteRenderer>> _spotlight;
    DefaultTween _spotlightTween{1, engine::Ease::InOutSine};
    engine::Handle<engine::Node> _environmentElements;
    engine::Handle<PopupSpawner> _popupAfterCorn;
    engine::Handle<PopupSpawner> _popupBeforeCorn;
    engine::Handle<engine::AudioSource> _popcornSource;
    engine::Handle<engine::AudioSource> _shutter;
    float CompleteDelay = 2;  // seconds

    void ActivateNextButton() override;

protected:
    void OnEnable() override;
    void OnEnvironmentAction() override;
    void OnSecondEnvironmentAction() override;
};
