#pragma once
// The arrow game on the second streamer's screen: a circle turns in the screen's plane, every press
// fires one arrow at the spot on its rim, the arrow sticks and turns with it, and an arrow that touches
// a "Block" part (the circle's pegs, or a stuck arrow's shaft) ends the run. A level is cleared when its
// arrows are in: after a 1 s pause the next level has more arrows and its own speed and colour. Presses
// come from InputManager::OnInputDown wherever they land. The best score is shown, never written.
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Text.h"

struct StreamerGame2Vars;
class StreamerGame2Arrow;
class MultipleTapTutorial;

class StreamerGame2 final : public engine::Behaviour {
public:
    static inline engine::Event<> OnMiniGameOver;

    static constexpr float ArrowFlight = 0.1f;  // seconds from the spawn point to the rim
    static constexpr float PunchStrength = 0.1f;
    static constexpr float PunchDuration = 0.1f;
    static constexpr float ColourDuration = 0.5f;
    static constexpr float ClearPause = 1;   // from a level's last arrow to the next level
    static constexpr float ResultDelay = 1;  // from game over to the result screen
    static constexpr float PlayAgainDelay = 0.5f;

    // Template data
    engine::Handle<engine::Node> _base;
    engine::Handle<engine::Node> _mainCircle;
    std::string _arrows;  // the arrow template (a StreamerGame2Arrow)
    engine::Handle<engine::Node> _arrowSpawnPoint;
    engine::Handle<engine::Node> _arrowTargetPos;
    engine::Handle<engine::Node> _scorePunch;
    engine::Handle<engine::Text> _scoreText;
    engine::Handle<engine::Text> _highScoreText;
    engine::Handle<engine::Text> _arrowCounter;
    engine::Handle<engine::Text> _levelText;
    engine::Handle<engine::Text> _scoreTextV2;
    engine::Handle<engine::ParticleSystem> _confettis;
    engine::Handle<engine::Node> _tutorialHand;
    engine::Handle<engine::SpriteRenderer> _backGround;
    engine::Handle<engine::Node> _startScreen;
    engine::Handle<engine::Node> _levelCompleteScreen;
    std::vector<engine::Handle<engine::Node>> _buttons;        // the result screen's buttons
    engine::Handle<MultipleTapTutorial> _multipleTapTutorial;  // travels over _buttons on the result screen

    // Commands
    void ActivateAssets();  // level 1's screen, shown
    void ActivateGame();    // presses count from now on

    // Queries
    int Level() const { return _level; }
    int Score() const { return _score; }
    int RemainingArrows() const { return _remainingArrows; }
    float Speed() const { return _speed; }
    bool IsRotatingRight() const { return _isRotatingRight; }
    bool IsGameActive() const { return _isGameActive; }
    bool IsScreenActive() const { return _isScreenActive; }
    bool IsOver() const { return _isOver; }
    bool IsExited() const { return _isExited; }
    const std::vector<engine::Handle<StreamerGame2Arrow>>& Arrows() const { return _arrowStack; }
    engine::Color TargetColour() const { return _colour; }  // the background's colour once its tween ends

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetLevel();
    void RefreshRemainingArrows();
    void OnInputDown(glm::vec2 position);
    void Fire();
    void OnMiniGameOver_this();
    void OnPlayAgainButton();
    void OnExitButton();
    void ClearArrows();
    static const StreamerGame2Vars* Vars();

    int _level = 1;
    int _score = 0;
    int _remainingArrows = 0;
    float _speed = 0;
    bool _isRotatingRight = false;
    bool _isGameActive = false;
    bool _isScreenActive = false;
    bool _isOver = false;  // one game over per run, until play again
    bool _isExited = false;
    engine::Color _colour{1, 1, 1, 1};
    std::vector<engine::Handle<StreamerGame2Arrow>> _arrowStack;
    engine::Tween _nextStep;  // the clear pause, the result delay or the play-again delay
    engine::Tween _punch;
    std::vector<engine::Subscription> listeners;
};
