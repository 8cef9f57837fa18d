/*
 * Runs the arrow game on a few flags and one timer. A press reaches Fire only while
 * _isScreenActive and _isGameActive are both set; the first press merely hides the start screen
 * and starts the run. A cleared level, a game over and a play-again each clear or set the flags
 * and leave the next change to a delayed call in _nextStep. That one handle is shared, so game
 * over, play again and exit kill whatever is pending, and an old pause can't wake a run that has
 * ended.
 */
#include "environments/streamer/StreamerGame2.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Bind.h"
#include "engine/core/Engine.h"
#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "engine/core/runtime/Time.h"
#include "engine/platform/Random.h"
#include "engine/tween/CallAfter.h"
#include "engine/tween/TweenManager.h"
#include "environments/MultipleTapTutorial.h"
#include "environments/streamer/StreamerExitButton.h"
#include "environments/streamer/StreamerGame2Arrow.h"
#include "environments/streamer/StreamerPlayAgainButton.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/InputManager.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/helpers/BraloExtensions.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

namespace {

void SetLabel(const Handle<engine::Text>& label, const std::string& text) {
    if (auto* t = label.Get()) t->SetText(text);
}

void SetShown(const Handle<Node>& node, bool shown) {
    if (auto* n = node.Get()) n->SetActive(shown);
}

// The screen stands upright facing the camera, so the circle turns about the view direction.
constexpr glm::vec3 TurnAxis{0, 0, 1};

}  // namespace

const StreamerGame2Vars* StreamerGame2::Vars() {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? &config->Environments.StreamerGame2 : nullptr;
}

void StreamerGame2::OnEnable() {
    listeners.push_back(TulvoSDK::InputManager::OnInputDown.Subscribe(engine::Bind(this, &StreamerGame2::OnInputDown)));
    listeners.push_back(OnMiniGameOver.Subscribe(engine::Bind(this, &StreamerGame2::OnMiniGameOver_this)));
    listeners.push_back(
        StreamerPlayAgainButton::OnPlayAgainButton.Subscribe(engine::Bind(this, &StreamerGame2::OnPlayAgainButton)));
    listeners.push_back(StreamerExitButton::OnExitButton.Subscribe(engine::Bind(this, &StreamerGame2::OnExitButton)));
}

void StreamerGame2::OnDisable() {
    listeners.clear();
    _nextStep.Kill();
}

// _speed is in degrees per second: at 90, a frame of 0.02 s turns the circle by 1.8 degrees, with
// a negative sign while _isRotatingRight. The circle stands still whenever _isGameActive is off,
// so also in the clear pause and after a game over.
void StreamerGame2::Update() {
    if (!_isGameActive) return;
    auto* circle = _mainCircle.Get();
    if (!circle) return;
    float degrees = _speed * engine::Time::deltaTime * (_isRotatingRight ? -1.0f : 1.0f);
    circle->SetRotation(glm::angleAxis(glm::radians(degrees), TurnAxis) * circle->Rotation());
}

void StreamerGame2::SetLevel() {
    SetLabel(_levelText, "第" + std::to_string(_level) + "关");
    // With the fallback of 6, level 1 asks for 6 arrows and level 3 for 18.
    const auto* vars = Vars();
    // A level of no arrows could never be cleared.
    _remainingArrows = _level * std::max(1, vars ? vars->ArrowAmountPerLevel : 6);
    RefreshRemainingArrows();
    // Without a config the speed is 0: the circle stands still but the level can still be played.
    _speed = vars ? vars->RotationSpeedPerLevel.Evaluate(static_cast<float>(_level)) : 0;
    // An empty colour list keeps the colour the background has.
    if (vars && !vars->BackgroundColors.empty()) {
        // The index is the level itself, not level minus one: with four colours level 1 takes
        // entry 1, and entry 0 first appears at level 4, where the list wraps.
        _colour = vars->BackgroundColors[static_cast<size_t>(_level) % vars->BackgroundColors.size()];
        if (_backGround) Tween::ColorTo(_backGround, _colour, ColourDuration);
    }
}

void StreamerGame2::RefreshRemainingArrows() { SetLabel(_arrowCounter, std::to_string(_remainingArrows)); }

void StreamerGame2::ActivateAssets() {
    SetLevel();
    SetShown(_base, true);
    SetLabel(_highScoreText, "最高分 : " + std::to_string(TulvoSDK::PlayerPrefManager::AAHighScore()));
}

void StreamerGame2::ActivateGame() {
    if (_isExited) return;  // a late start after the exit would leave a hidden game taking presses
    _isScreenActive = true;
    SetShown(_tutorialHand, true);
}

void StreamerGame2::OnInputDown(glm::vec2) {
    if (!_isScreenActive) return;
    if (auto* start = _startScreen.Get(); start && start->ActiveSelf()) {
        start->SetActive(false);  // this press starts the run and fires nothing
        _score = 0;
        _isGameActive = true;
        return;
    }
    if (_isGameActive) Fire();
}

// The arrow counts at the press, not when it arrives: score, counter and level clear are all
// settled while it is still in flight. A contact can therefore come after the level counts as
// cleared, which OnMiniGameOver_this has to handle.
void StreamerGame2::Fire() {
    Node* spawn = _arrowSpawnPoint.Get();
    Node* node = engine::Templates::Instantiate(_arrows, spawn ? spawn : GetNode());
    auto* arrow = node ? node->GetComponent<StreamerGame2Arrow>() : nullptr;
    // Leaving here, before any counter changes, means a template that can't be used costs neither
    // an arrow nor a point.
    if (!arrow) {
        engine::Log::Error("[StreamerGame2] the arrow template \"" + _arrows + "\" has no StreamerGame2Arrow");
        if (node) engine::Engine::Destroy(node);
        return;
    }
    node->SetLocalPosition(glm::vec3(0));
    node->SetLocalRotation(glm::quat(1, 0, 0, 0));
    Handle<Node> handle(node);
    Handle<Node> circle = _mainCircle;
    // The target is read once, in world space, so the flight doesn't follow the turning circle.
    // Without a target node the arrow stays where it was made and is attached there.
    glm::vec3 target = _arrowTargetPos ? _arrowTargetPos->Position() : node->Position();
    Tween::MoveTo(handle, target, ArrowFlight).OnComplete([handle, circle] {
        // Stuck: from now on it turns with the circle.
        if (handle && circle) handle->SetParent(circle.Get(), true);
    });
    // Stored while still flying, so that ClearArrows also reaches an arrow that has not stuck yet.
    _arrowStack.emplace_back(arrow);

    ++_score;
    SetLabel(_scoreText, std::to_string(_score));
    if (auto* punch = _scorePunch.Get()) {
        // A press within 0.1 s of the last one cuts the running punch short; the reset to scale 1
        // on completion keeps any leftover from staying on the label.
        engine::TweenManager::KillTarget(punch, false);
        Handle<Node> p(punch);
        _punch = Tween::PunchScale(p, glm::vec3(PunchStrength), PunchDuration, 1, 1).OnComplete([p] {
            if (p) p->SetLocalScale(glm::vec3(1));
        });
    }
    --_remainingArrows;
    RefreshRemainingArrows();
    // Drawn anew for each arrow, so the direction may also stay as it was.
    _isRotatingRight = engine::Random::Range(0, 2) == 1;

    if (_remainingArrows > 0) return;
    _isGameActive = false;
    // Raised before the pause: Level() already gives the new number while the label shows the old
    // one until SetLevel runs.
    ++_level;
    if (auto* confetti = _confettis.Get()) confetti->Play();
    // Play resumes last, once the old arrows have stopped blocking and the new count and speed are
    // set. Until then presses fire nothing.
    _nextStep = engine::CallAfter(*this, ClearPause, [](StreamerGame2& self) {
        self.ClearArrows();
        self.SetLevel();
        self._isGameActive = true;
    });
}

// The stack can be emptied at once because each arrow disables its own colliders and destroys
// itself after shrinking. Handles of arrows already gone are skipped.
void StreamerGame2::ClearArrows() {
    for (auto& arrow : _arrowStack)
        if (auto* a = arrow.Get()) a->ScaleDownAndDestroy();
    _arrowStack.clear();
}

void StreamerGame2::OnMiniGameOver_this() {
    // One game over per run: a second contact, or one after the exit, changes nothing.
    if (_isOver || _isExited || !_isScreenActive) return;
    _isOver = true;
    // The level's last arrow may hit during the clear pause: the pending next level must not resume
    // play behind the result screen.
    _nextStep.Kill();
    BraloExtensions::ScaleDown(_tutorialHand.Get());
    _isGameActive = false;
    _nextStep = engine::CallAfter(*this, ResultDelay, [](StreamerGame2& self) {
        SetShown(self._levelCompleteScreen, true);
        if (auto* hints = self._multipleTapTutorial.Get()) hints->SetTargetsAndStart(self._buttons);
        SetLabel(self._scoreTextV2, "分数 : " + std::to_string(self._score));
    });
}

// The button's event is static and reaches every listener, so a raise without a finished run of
// this game must change nothing.
void StreamerGame2::OnPlayAgainButton() {
    if (_isExited || !_isOver) return;
    _nextStep.Kill();
    if (auto* hints = _multipleTapTutorial.Get()) hints->StopHints(false);
    ClearArrows();
    if (auto* hand = _tutorialHand.Get()) {
        // The game over scaled the hand down, so showing it again needs its size back first.
        hand->SetLocalScale(glm::vec3(1));
        hand->SetActive(true);
    }
    SetShown(_levelCompleteScreen, false);
    _level = 1;
    _score = 0;
    SetLabel(_scoreText, "0");
    _isOver = false;
    // Reads _level, so it must follow the reset to 1.
    SetLevel();
    // The start screen stays hidden on a replay, so this timer starts the run instead of a first
    // press. The tap on the button also arrives as a press; with _isGameActive still off it fires
    // no arrow.
    _nextStep = engine::CallAfter(*this, PlayAgainDelay, [](StreamerGame2& self) {
        if (!self._isOver) self._isGameActive = true;
    });
}

// _isExited is never cleared in this class, so ActivateGame, the game-over handler and play again
// all return early from here on.
void StreamerGame2::OnExitButton() {
    SetShown(_base, false);
    _isExited = true;
    _isScreenActive = false;
    _isGameActive = false;
    _nextStep.Kill();
}
