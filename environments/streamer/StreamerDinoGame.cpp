#include "environments/streamer/StreamerDinoGame.h"

#include <algorithm>

#include "engine/core/Bind.h"
#include "engine/core/Engine.h"
#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/platform/Random.h"
#include "engine/render/cameras/Camera.h"
#include "engine/routine/Routines.h"
#include "environments/HintPressVisit.h"
#include "environments/streamer/StreamerDinoGamePlayer.h"
#include "environments/streamer/StreamerExitButton.h"
#include "environments/streamer/StreamerPlayAgainButton.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/InputManager.h"
#include "framework/prefs/PlayerPrefManager.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

namespace {

constexpr int BlocksPerLevel = 5;
constexpr float SpeedStep = 0.75f;   // the divider's factor at each level
constexpr float ScorePeriod = 0.5f;  // seconds per point
constexpr float MinSpawnGap = 0.1f;  // seconds at divider 1

void SetLabel(const Handle<engine::Text>& label, const std::string& text) {
    if (auto* t = label.Get()) t->SetText(text);
}

void SetShown(const Handle<Node>& node, bool shown) {
    if (auto* n = node.Get()) n->SetActive(shown);
}

}  // namespace

const StreamerDinoGameVars* StreamerDinoGame::Vars() {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? &config->Environments.streamerDinoGame : nullptr;
}

void StreamerDinoGame::OnEnable() {
    listeners.push_back(TulvoSDK::InputManager::OnInputDown.Subscribe(engine::Bind(this, &StreamerDinoGame::OnPress)));
    listeners.push_back(
        StreamerDinoGamePlayer::OnDinoGameOver.Subscribe(engine::Bind(this, &StreamerDinoGame::OnGameOver)));
    listeners.push_back(
        StreamerPlayAgainButton::OnPlayAgainButton.Subscribe(engine::Bind(this, &StreamerDinoGame::OnPlayAgain)));
    listeners.push_back(StreamerExitButton::OnExitButton.Subscribe(engine::Bind(this, &StreamerDinoGame::OnExit)));
}

void StreamerDinoGame::OnDisable() {
    _hintSequence.Kill();
    listeners.clear();
}

void StreamerDinoGame::ActivateAssets() {
    SetShown(_base, true);
    SetLabel(_highScoreText, "最高分 : " + std::to_string(TulvoSDK::PlayerPrefManager::DinoHighScore()));
}

void StreamerDinoGame::ActivateGame() {
    if (_isExited) return;  // a late start after the exit would leave a hidden game running
    SetShown(_tutorialHand, true);
    _isActivated = true;
}

std::vector<Node*> StreamerDinoGame::RunningBlocks() const {
    std::vector<Node*> out;
    for (const Block& b : _blocks)
        if (auto* n = b.node.Get()) out.push_back(n);
    return out;
}

bool StreamerDinoGame::IsOnOwnButton(glm::vec2 screen) const {
    auto* camera = engine::Camera::Main();
    engine::RaycastHit hit;
    if (!camera || !engine::Physics::Raycast(camera->ScreenPointToRay(screen), hit)) return false;
    Node* node = hit.node.Get();
    return node && node->IsChildOf(GetNode()) &&
           (node->GetComponent<StreamerExitButton>() || node->GetComponent<StreamerPlayAgainButton>());
}

void StreamerDinoGame::OnPress(glm::vec2 screen) {
    if (!_isActivated) return;
    // A press on the view's own buttons is theirs: otherwise the start view's exit would start a game
    // and hide itself before its tap could land.
    if (IsOnOwnButton(screen)) return;
    if (auto* start = _startScreen.Get(); start && start->ActiveSelf()) {
        start->SetActive(false);  // this press starts the game and does not jump
        StartGame();
        return;
    }
    if (!_isGamePlaying || _isJumping) return;  // presses during a jump are dropped, not buffered
    auto* player = _player.Get();
    const auto* vars = Vars();
    if (!player || !vars) return;
    _isJumping = true;
    Handle<StreamerDinoGame> self(this);
    Tween::LocalJumpTo(player, player->LocalPosition(), vars->PlayerJumpTween.JumpPower, 1,
                       vars->PlayerJumpTween.Duration)
        .OnComplete([self] {
            if (self) self->_isJumping = false;
        });
}

void StreamerDinoGame::StartGame() {
    // One spawn loop and one score loop per game: a play again before the last game's loops have made
    // their next pass must not leave two of each.
    StopLoops();
    _isGamePlaying = true;
    _score = 0;
    _blocks.clear();
    spawnLoop = engine::StartRoutine(*this, SpawnLoop(Handle<StreamerDinoGame>(this)));
    scoreLoop = engine::StartRoutine(*this, ScoreLoop(Handle<StreamerDinoGame>(this)));
}

void StreamerDinoGame::StopLoops() {
    engine::StopRoutine(spawnLoop);
    engine::StopRoutine(scoreLoop);
    spawnLoop = {};
    scoreLoop = {};
}

engine::Routine StreamerDinoGame::SpawnLoop(Handle<StreamerDinoGame> self) {
    while (self && self->_isGamePlaying) {
        self->SpawnBlock();
        const auto* vars = Vars();
        glm::vec2 range = vars ? vars->BlockSpawnRange : glm::vec2(1, 2);
        // A range the content check rejects (not 0 < x <= y) still leaves a gap between blocks.
        range.x = std::max(range.x, MinSpawnGap);
        range.y = std::max(range.y, range.x);
        co_await engine::WaitForSeconds(engine::Random::Range(range.x, range.y) * self->_speedDivider);
    }
}

void StreamerDinoGame::SpawnBlock() {
    // Under the view rather than the runner's own node, so the exit hides frozen blocks with it.
    Node* block = engine::Templates::Instantiate(_block, _base ? _base.Get() : GetNode());
    ++_blockAmount;
    if (_blockAmount > BlocksPerLevel * _gameLevel) {
        if (auto* confetti = _confettis.Get()) confetti->Play();
        ++_gameLevel;
        _speedDivider *= SpeedStep;
        OnSpeedLevelChanged.Raise(_speedDivider);
    }
    if (!block) return;  // the missing template is logged by Instantiate
    const auto* vars = Vars();
    float duration = (vars ? vars->BlockMoveDuration : 3.0f) * _speedDivider;
    if (auto* from = _blockSpawnPos.Get()) block->SetLocalPosition(from->LocalPosition());
    glm::vec3 to = _blockTargetPos ? _blockTargetPos->LocalPosition() : block->LocalPosition();
    Handle<Node> handle(block);
    Handle<StreamerDinoGame> self(this);
    Tween move = Tween::LocalMoveTo(handle, to, duration).OnComplete([self, handle] {
        if (auto* n = handle.Get()) n->SetActive(false);  // the copy stays until play again or the level's end
        if (self) std::erase_if(self->_blocks, [&handle](const Block& b) { return b.node == handle || !b.node; });
    });
    _blocks.push_back({handle, move});
}

engine::Routine StreamerDinoGame::ScoreLoop(Handle<StreamerDinoGame> self) {
    while (self && self->_isGamePlaying) {
        ++self->_score;
        std::string score = std::to_string(self->_score);
        SetLabel(self->_scoreText, "分数 : " + score);
        if (self->_score >= TulvoSDK::PlayerPrefManager::DinoHighScore())
            SetLabel(self->_highScoreText, "最高分 : " + score);  // saved only at game over
        co_await engine::WaitForSeconds(ScorePeriod);
    }
}

void StreamerDinoGame::OnGameOver() {
    if (!_isGamePlaying) return;  // a second contact in the same step, or a frozen block
    SetLabel(_scoreTextV2, "分数 : " + std::to_string(_score));
    _hintSequence.Kill();
    SetShown(_tutorialHand, false);
    SetShown(_levelCompleteScreen, true);
    _isGamePlaying = false;
    StopLoops();
    for (Block& b : _blocks) b.move.Kill();  // the blocks freeze where they are
    if (_score >= TulvoSDK::PlayerPrefManager::DinoHighScore()) TulvoSDK::PlayerPrefManager::SetDinoHighScore(_score);
    MoveToNext();
}

void StreamerDinoGame::OnPlayAgain() {
    if (_isExited) return;
    for (Block& b : _blocks) engine::Engine::Destroy(b.node);
    _blocks.clear();
    SetShown(_tutorialHand, true);
    SetShown(_levelCompleteScreen, false);
    _speedDivider = 1;  // no event: the first block of the new game raises 0.75
    _gameLevel = 0;
    _blockAmount = 0;
    StartGame();
}

void StreamerDinoGame::OnExit() {
    SetShown(_base, false);
    _isExited = true;
    _isActivated = false;
    _isGamePlaying = false;
    StopLoops();
    for (Block& b : _blocks) b.move.Kill();
    _hintSequence.Kill();
}

void StreamerDinoGame::MoveToNext() {
    auto* hand = _endTutorialHand.Get();
    if (!hand || _buttons.empty()) {
        engine::Log::Error("_endTutorialHand=>" + (hand ? hand->Name() : std::string()) + "；  _buttons.Length=》" +
                           std::to_string(_buttons.size()));
        return;
    }
    ++_hintIndex;
    Node* target = _buttons[static_cast<size_t>(_hintIndex) % _buttons.size()].Get();
    if (!target) return;
    _hintSequence = HintPressVisit(hand, *target, engine::Bind(this, &StreamerDinoGame::MoveToNext));
}
