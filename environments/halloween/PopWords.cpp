/*
 * Gives each word its own sequence: wait its turn, grow, hold, shrink, switch off. Play returns at
 * once, and words overlap when the stagger is shorter than one word's run.
 */
#include "environments/halloween/PopWords.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "framework/config/GameConfig.h"

using engine::Tween;

void PopWords::Play(const std::vector<engine::Handle<engine::Node>>& words, float holdSeconds) {
    auto* config = TulvoSDK::GameConfig::Instance();
    // Without a configuration both tweens fall back to DefaultTween's own values.
    DefaultTween appear = config ? config->Tweens.DefaultAppearTween : DefaultTween{};
    DefaultTween disappear = config ? config->Tweens.DefaultDisppearTween : DefaultTween{};
    for (size_t i = 0; i < words.size(); ++i) {
        engine::Node* word = words[i].Get();
        if (!word) continue;
        engine::Handle<engine::Node> handle(word);
        word->SetActive(true);
        word->SetLocalScale(glm::vec3(0));
        // The wait follows the word's index, so an empty slot leaves a gap: index 2 waits 2 *
        // Stagger even when slot 1 is empty.
        engine::Sequence::Create()
            .AppendInterval(Stagger * static_cast<float>(i))
            .Append(Tween::ScaleTo(handle, 1.0f, appear.Duration).SetEase(appear.Ease))
            .AppendInterval(holdSeconds)
            .Append(Tween::ScaleTo(handle, 0.0f, disappear.Duration).SetEase(disappear.Ease))
            .AppendCallback([handle] {
                if (handle) handle->SetActive(false);
            })
            .SetTarget(word);
    }
}
