/*
 * Turns presses into a fill value and poses the two characters by it. OnInputDown and Drain change
 * _index, the whole number of filled blocks, and start a tween that brings _currentValue after it;
 * Update reads that value each frame to place the characters and to decide whether to drain.
 * ActivateTapToKiss must come first, since it records the starting poses and subscribes to
 * presses. The kissing press ends the input and starts a sequence that hides the meter, raises
 * OnKissed and finally releases the characters.
 */
#include "environments/kiss/TapToKissRobert.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "framework/managers/InputManager.h"
#include "levelflow/helpers/BraloExtensions.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

namespace {

// Brings an angle into 0 to 360. fmod keeps the sign, so 370 gives 10 directly, while -10 stays
// -10 and needs the added turn to become 350.
float Angle0360(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360;
    return a > 359.999f ? 0 : a;  // a rest angle read back as -0.0001 is 0, not a whole turn
}

// Packs two unrelated numbers into one vec2: x is the local x position, y is the local z angle in
// degrees. SetLocalPosAndRot unpacks them the same way.
glm::vec2 PosRot(const Node* node) {
    return node ? glm::vec2(node->LocalPosition().x, Angle0360(node->LocalEulerAngles().z)) : glm::vec2(0);
}

}  // namespace

void TapToKissRobert::SetRef() {
    _initialEmissions.clear();
    // An empty slot still pushes a 0, which keeps both lists aligned by index. Call this only
    // while the systems hold their authored rates: UpdateParticleRate writes to the same field,
    // and a later call would store scaled rates as the originals.
    for (auto& system : _particleSystems) _initialEmissions.push_back(system ? system->rateOverTime : 0);
}

void TapToKissRobert::OnEnable() {
    _valuePerIndex = _progressBlocks.empty() ? 1 : 1.0f / static_cast<float>(_progressBlocks.size());
    UpdateParticleRate();
}

void TapToKissRobert::OnDisable() {
    presses = {};
    kiss.Kill();
    for (auto& tween : values) tween.Kill();
    values.clear();
}

void TapToKissRobert::ActivateTapToKiss() {
    // A second call while the meter runs would record poses already moved towards the markers as
    // the starting ones. After the kiss _isDone stays set, so the meter does not start again.
    if (_isActive || _isDone) return;
    if (_progressBlocks.empty()) {
        engine::Log::Error("[TapToKissRobert] the meter has no blocks: nothing to fill");
        return;
    }
    BraloExtensions::ScaleUp(_base.Get());
    _isActive = true;
    InitialBoyPosRot = PosRot(_boy.Get());
    InitialDollPosRot = PosRot(_doll.Get());
    if (auto* hearts = _hearts.Get()) hearts->Play();
    presses = TulvoSDK::InputManager::OnInputDown.Subscribe(engine::Bind(this, &TapToKissRobert::OnInputDown));
}

void TapToKissRobert::OnInputDown(glm::vec2) {
    if (!_isActive || _isDone) return;
    _isIncreasing = true;
    const int n = BlockCount();
    // The kiss takes one press more than there are blocks. With 4 blocks and no draining, presses
    // one to four bring _index to 4 and the fifth lands here; if a block has drained in between,
    // the press refills it instead.
    if (_index >= n) {
        _currentValueTemp = 1;
        presses = {};
        _isDone = true;
        Handle<TapToKissRobert> self(this);
        // Inserted callbacks are placed at absolute times from the start of the sequence, so the
        // three delays do not add up. _isActive stays true until the last one, which keeps the
        // characters in the kissing pose until 1.75 s.
        kiss = engine::Sequence::Create()
                   .InsertCallback(HideAfter,
                                   [self] {
                                       if (self) BraloExtensions::ScaleDown(self->_base.Get());
                                   })
                   .InsertCallback(KissAfter, [] { OnKissed.Raise(); })
                   .InsertCallback(ReleaseAfter, engine::Bind(self, &TapToKissRobert::OnNotificationTap))
                   .SetTarget(this);
        return;
    }
    if (Node* block = _progressBlocks[static_cast<size_t>(_index)].Get()) BraloExtensions::ScaleUp(block);
    ++_index;
    _currentValueTemp = static_cast<float>(_index) / static_cast<float>(n);
    Handle<TapToKissRobert> self(this);
    TweenValue(_currentValueTemp, FillSeconds).OnComplete([self] {
        if (self) self->_isIncreasing = false;
    });
    UpdateParticleRate();
}

// Starts from the value currently shown, so a press in the middle of a drain continues without a
// jump. Older tweens are not killed here because their completion callbacks clear _isIncreasing or
// _isOnDelay, and Update drains only when both are false. Finished tweens are removed first to
// keep the list short.
Tween TapToKissRobert::TweenValue(float to, float seconds) {
    std::erase_if(values, [](const Tween& tween) { return !tween.IsActive(); });
    Handle<TapToKissRobert> self(this);
    Tween tween = Tween::Float(_currentValue, to, seconds,
                               [self](float value) {
                                   if (self) self->_currentValue = value;
                               })
                      .SetEase(engine::Ease::OutSine)
                      .SetTarget(this);
    values.push_back(tween);
    return tween;
}

void TapToKissRobert::Update() {
    if (!_isActive) return;
    SetLocalPosAndRot(_boy.Get(), _boyTargetPos.Get(), InitialBoyPosRot, true);
    SetLocalPosAndRot(_doll.Get(), _dollTargetPos.Get(), InitialDollPosRot, false);
    // The _index > 0 test is what allows Drain to decrement before indexing the blocks.
    if (!_isIncreasing && !_isDone && !_isOnDelay && _index > 0) Drain();
}

void TapToKissRobert::Drain() {
    _isOnDelay = true;
    // Decrementing first makes _index the position of the last filled block. With 3 of 4 filled it
    // becomes 2, block [2] shrinks and the value heads for 2 / 4 = 0.5. _isOnDelay holds back the
    // next step until this tween completes.
    --_index;
    if (Node* block = _progressBlocks[static_cast<size_t>(_index)].Get()) BraloExtensions::ScaleDown(block);
    UpdateParticleRate();
    Handle<TapToKissRobert> self(this);
    TweenValue(static_cast<float>(_index) / static_cast<float>(BlockCount()), DrainSeconds).OnComplete([self] {
        if (self) self->_isOnDelay = false;
    });
}

void TapToKissRobert::SetLocalPosAndRot(Node* character, const Node* marker, glm::vec2 initial, bool isBoy) {
    if (!character || !marker) return;
    const float t = std::clamp(_currentValue, 0.0f, 1.0f);
    glm::vec3 p = character->LocalPosition();
    character->SetLocalPosition({initial.x + (marker->LocalPosition().x - initial.x) * t, p.y, p.z});
    float target = Angle0360(marker->LocalEulerAngles().z);
    // With a marker at 350 and a start at 0, the target becomes -10 and half fill gives -5;
    // without the subtraction he would pass through 175.
    if (isBoy) target -= 360;  // he leans the other way: through negative angles
    glm::vec3 euler = character->LocalEulerAngles();
    character->SetLocalEulerAngles({euler.x, euler.y, initial.y + (target - initial.y) * t});
}

// Scales from the stored rates, never from the current ones, so repeated calls do not compound: an
// authored 20 with 1 of 4 blocks filled gives 5 each time. The empty meter gives 0.
void TapToKissRobert::UpdateParticleRate() {
    const float fill = _progressBlocks.empty() ? 0 : static_cast<float>(_index) / static_cast<float>(BlockCount());
    for (size_t i = 0; i < _particleSystems.size() && i < _initialEmissions.size(); ++i)
        if (auto* system = _particleSystems[i].Get()) system->rateOverTime = _initialEmissions[i] * fill;
}

void TapToKissRobert::OnNotificationTap() {
    // Has to be cleared for the return to work: while it is set, Update writes x and angle every
    // frame and would override the tweens started below.
    _isActive = false;
    if (auto* hearts = _hearts.Get()) hearts->Stop();
    ResetTransformPosRot();
}

// Moves back only x, because SetLocalPosAndRot leaves the local y and z positions as they were.
void TapToKissRobert::ResetTransformPosRot() {
    for (auto [character, initial] :
         {std::pair{_boy.Get(), InitialBoyPosRot}, std::pair{_doll.Get(), InitialDollPosRot}}) {
        if (!character) continue;
        Tween::LocalMoveAxisTo(character, engine::Axis::X, initial.x, BackSeconds).SetTarget(this);
        Tween::LocalRotateTo(character, glm::vec3(0), BackSeconds).SetTarget(this);
    }
}
