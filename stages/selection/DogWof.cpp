/*
 * Plays one bark as a set of bubbles, each with its own tween sequence, and clears them away on
 * disable. The sequences are targeted at their bubble and the sounds at this component, so a new
 * bark restarts the bubbles without cancelling sounds already scheduled.
 */
#include "stages/selection/DogWof.h"

#include "engine/platform/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "framework/audio/SoundManager.h"

using engine::Handle;
using engine::Node;
using engine::Random;
using engine::Tween;

void DogWof::Wof() {
    ++barks;
    for (size_t i = 0; i < _wofTexts.size(); ++i) {
        Node* bubble = _wofTexts[i].Get();
        if (!bubble) continue;
        engine::TweenManager::KillTarget(bubble);
        bubble->SetActive(true);
        if (!_isFixedPos) {
            // With the default _rangeX the first bubble lands at x 0 to 1 and the others at -1 to
            // 0.
            float x = i == 0 ? Random::Range(0.0f, _rangeX.y) : Random::Range(_rangeX.x, 0.0f);
            float y = Random::Range(_rangeY.x, _rangeY.y);
            bubble->SetLocalPosition({x, y, bubble->LocalPosition().z});
            bubble->SetLocalEulerAngles({0, 0, Random::Range(_rangeRotation.x, _rangeRotation.y)});
        }
        if (!_isMuted)
            Tween::DelayedCall(SoundDelay, [] {
                if (auto* sounds = SoundManager::Instance()) sounds->PlaySound(eSFXTypes::DogBark);
            }).SetTarget(this);
        Handle<Node> handle(bubble);
        // Index 0 starts at once; index 2 waits between 0.1 and 0.4 s.
        float wait = static_cast<float>(i) * Random::Range(MinStagger, MaxStagger);
        bubble->SetLocalScale(glm::vec3(0));
        engine::Sequence::Create()
            .AppendInterval(wait)
            .Append(Tween::ScaleTo(handle, 1.0f, _appearTween.Duration).SetEase(_appearTween.Ease))
            .AppendInterval(_stayDuration)
            .Append(Tween::ScaleTo(handle, 0.0f, _disappearTween.Duration).SetEase(_disappearTween.Ease))
            .AppendCallback([handle] {
                if (handle) handle->SetActive(false);
            })
            .SetTarget(bubble);
    }
}

void DogWof::OnDisable() {
    // Drops the pending bark sounds; the bubbles' sequences have their own targets and are killed
    // one by one below.
    engine::TweenManager::KillTarget(this);
    for (auto& bubble : _wofTexts) {
        if (!bubble) continue;
        engine::TweenManager::KillTarget(bubble.Get());
        bubble->SetActive(false);
    }
}
