#pragma once
// The amusement park's shooting gallery (its second sub-stage). When enabled it arms the starter duck
// 0.75 s later and shows the countdown at GameDuration; the starter's tap starts the countdown (to 0
// over GameDuration, shown in whole seconds) while the duck lines spawn. Every shot adds the duck's
// signed value to the score, which may go negative and is neither saved nor used. At the end the ducks
// freeze (OnTimeOver), 0.6 s later the bubbles play, then the prize bear pops up out of the gallery's
// mask and the park hears OnMinistageCompleted.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Text.h"

class AmusementParkDuckStarter;
class PopupSpawner;

class AmusementParkDuckStage final : public engine::Behaviour {
public:
    static inline engine::Event<> OnTimeOver;

    static constexpr float ArmStarterDelay = 0.75f;  // seconds after the stage is enabled
    static constexpr float BubblesDelay = 0.6f;      // seconds after the countdown's end
    static constexpr float BearUpSeconds = 0.25f;    // out-sine
    static constexpr float BearDownSeconds = 0.15f;  // in-sine

    // Template data
    engine::Handle<PopupSpawner> _popupSpawner;
    engine::Handle<engine::Text> _timerText;  // each label's node carries a Scaler
    engine::Handle<engine::Text> _scoreText;
    engine::Handle<engine::Node> _bear;
    engine::Handle<engine::SpriteRenderer> _bearSprite;  // limited by the gallery's mask until it is up
    engine::Handle<engine::Node> _bearTopPos;
    engine::Handle<engine::Node> _bearDownPos;
    engine::Handle<engine::Node> _hint;
    engine::Handle<AmusementParkDuckStarter> _amusementParkDuckStarter;

    // Queries
    float Timer() const { return _timer; }
    int Score() const { return _score; }
    bool IsPlaying() const { return playing; }
    bool IsTimeOver() const { return timeOver; }
    int Shots() const { return shots; }

    static std::string FormatTimer(float seconds);  // whole seconds, rounded ("f0")

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDuckGameStarted();
    void OnDuckShoot(int points);
    void OnTimerEnd();
    void SpawnBear();
    void ShowTimer();
    static void StartScaler(const engine::Handle<engine::Text>& label);

    float _timer = 0;
    int _score = 0;
    int shots = 0;
    bool playing = false;
    bool timeOver = false;
    engine::Tween arm;
    engine::Tween countdown;
    engine::Tween bubbles;
    engine::Sequence bear;
    engine::Subscription started;
    engine::Subscription shot;
};
