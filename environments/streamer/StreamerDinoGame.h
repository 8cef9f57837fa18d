#pragma once
// The one-button runner on the streamer's screen: blocks slide towards the figure, a press jumps, a
// block touching the figure ends the game. The speed rises a step every five blocks, the score two
// points a second, and the best score is saved ("DinoHighScore") when a game ends. Presses come from
// InputManager::OnInputDown wherever they land; the play-again and exit buttons raise their own events.
// The exit ends the runner for the level: nothing starts again afterwards.
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Text.h"

struct StreamerDinoGameVars;

class StreamerDinoGame final : public engine::Behaviour {
public:
    static inline engine::Event<float> OnSpeedLevelChanged;  // the new speed divider (0.75 at the first block)

    // Template data
    engine::Handle<engine::Node> _base;                 // the mini-game's view
    engine::Handle<engine::Node> _startScreen;          // shown until the first press
    engine::Handle<engine::Node> _levelCompleteScreen;  // result view with the play-again and exit buttons
    engine::Handle<engine::Node> _player;               // jumps in place
    std::string _block;                            // block template, copied under _base; its collider is tagged "Block"
    engine::Handle<engine::Node> _blockSpawnPos;   // local start of a block's run (in _base)
    engine::Handle<engine::Node> _blockTargetPos;  // and its end
    engine::Handle<engine::Text> _scoreText;
    engine::Handle<engine::Text> _highScoreText;
    engine::Handle<engine::Text> _scoreTextV2;  // the result view's score
    engine::Handle<engine::ParticleSystem> _confettis;
    engine::Handle<engine::Node> _tutorialHand;     // press hint while a game can be played
    engine::Handle<engine::Node> _endTutorialHand;  // visits the result view's buttons
    std::vector<engine::Handle<engine::Node>> _buttons;

    // Commands
    void ActivateAssets();  // the view, with the saved best
    void ActivateGame();    // presses count from now on (not after the exit)

    // Queries
    bool IsActivated() const { return _isActivated; }
    bool IsGamePlaying() const { return _isGamePlaying; }
    bool IsJumping() const { return _isJumping; }
    bool IsExited() const { return _isExited; }
    int Score() const { return _score; }
    float SpeedDivider() const { return _speedDivider; }
    int GameLevel() const { return _gameLevel; }
    int BlockAmount() const { return _blockAmount; }
    std::vector<engine::Node*> RunningBlocks() const;  // blocks of this game still on their run (frozen at game over)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Block {
        engine::Handle<engine::Node> node;
        engine::Tween move;
    };

    void OnPress(glm::vec2 screen);
    bool IsOnOwnButton(glm::vec2 screen) const;  // the press lands on the exit or play-again button
    void OnGameOver();
    void OnPlayAgain();
    void OnExit();
    void StartGame();
    void StopLoops();
    void MoveToNext();  // the result view's button hint
    void SpawnBlock();
    static engine::Routine SpawnLoop(engine::Handle<StreamerDinoGame> self);
    static engine::Routine ScoreLoop(engine::Handle<StreamerDinoGame> self);
    static const StreamerDinoGameVars* Vars();

    bool _isActivated = false;
    bool _isGamePlaying = false;
    bool _isJumping = false;
    bool _isExited = false;
    int _score = 0;
    float _speedDivider = 1;
    int _gameLevel = 0;
    int _blockAmount = 0;
    std::vector<Block> _blocks;
    int _hintIndex = 0;
    engine::Sequence _hintSequence;
    engine::RoutineHandle spawnLoop;
    engine::RoutineHandle scoreLoop;
    std::vector<engine::Subscription> listeners;
};
