#pragma once
// The candle-lit dinner: nothing of its own happens at the doll's arrival; once the candle burns the
// first bubbles play, a trail of stars crosses the scene and 2 s later the second bubbles play; 1 s
// after they close the boy and the girl turn to their kissing poses (0.65 s), hearts rise 0.6 s after
// the girl's turn and the next button follows 2.5 s after it.
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "environments/EnvironmentBase.h"

class PopupSpawner;

class EnvironmentRomanticDate final : public EnvironmentBase {
public:
    static constexpr float StarTrailLead = 2;    // seconds from the star trail to the second bubbles
    static constexpr float DelayBeforeKiss = 1;  // seconds from the second bubbles' close to the turns
    static constexpr float KissTurnSeconds = 0.65f;
    static constexpr float HeartsDelay = 0.6f;      // seconds after the girl's turn
    static constexpr float NextButtonDelay = 2.5f;  // seconds after the girl's turn

    // Template data
    engine::Handle<engine::ParticleSystem> _hearts;
    engine::Handle<engine::ParticleSystem> _starTrail;
    engine::Handle<engine::Node> _boy;
    engine::Handle<engine::Node> _girl;
    engine::Handle<engine::Node> _boyKiss;  // world rotations of the kissing poses
    engine::Handle<engine::Node> _girlKiss;
    engine::Handle<PopupSpawner> _popupBeforeStar;
    engine::Handle<PopupSpawner> _popupAfterStar;

protected:
    void OnEnable() override;  // listens to the candle
    void OnDisable() override;

private:
    void OnCandleLit();
    void AfterStar();
    void Kiss();

    engine::Subscription candleLit;
};
