/*
 * Listens for placed clothes while enabled and, after a delay, plays one tween sequence on a
 * single shared label. Texts, durations and eases come from GameConfig, while the spots and the
 * label are scene wiring.
 */
#include "stages/dressing/girl/CheerManager.h"

#include "engine/core/Bind.h"
#include "engine/platform/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "framework/config/GameConfig.h"
#include "levelflow/level/LevelManager.h"

using engine::Tween;

void CheerManager::OnEnable() {
    engine::Handle<CheerManager> self(this);
    placed = LevelManager::OnClothPlaced.Subscribe([self] {
        auto* level = LevelManager::Instance();
        // IsUnique is read when the piece is placed, not when the text appears, so a second
        // placement during the delay cannot change this decision.
        if (!self || !level || !level->IsUnique) return;
        Tween::DelayedCall(CheerDelay, engine::Bind(self, &CheerManager::Cheer)).SetTarget(self.Get());
    });
}

void CheerManager::OnDisable() { placed = {}; }

void CheerManager::Cheer() {
    auto* config = TulvoSDK::GameConfig::Instance();
    engine::Text* label = _cheerText.Get();
    // The two empty tests also protect the random picks below, which index straight into the
    // lists.
    if (!config || !label || _spawnPositions.empty() || config->Game.Cheering.CheerTexts.empty()) return;
    const CheerVars& cheer = config->Game.Cheering;
    engine::Node* spot =
        _spawnPositions[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_spawnPositions.size())))].Get();
    engine::Node* node = label->GetNode();
    if (spot) {
        // The pose is set before the tweens are built, because the rise goes along the node's own
        // up direction: a tilted spot gives a tilted path.
        node->SetPosition(spot->Position());
        node->SetRotation(spot->Rotation());
    }
    label->SetText(
        cheer.CheerTexts[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(cheer.CheerTexts.size())))]);
    node->SetActive(true);
    const DefaultTween& appear = config->Tweens.DefaultAppearTween;
    const DefaultTween& fade = config->Tweens.DefaultFadeTween;
    label->SetAlpha(0);
    node->SetLocalScale(glm::vec3(0));
    // All joined tweens start together with the scale. Both fades drive the same alpha, so the
    // fade-out relies on its delay: with a 0.3 s fade-in and a 1 s delay, the text is fully opaque
    // from 0.3 s to 1 s.
    engine::Sequence::Create()
        .Append(Tween::ScaleTo(node, 1.0f, appear.Duration).SetEase(appear.Ease))
        .Join(Tween::FadeTo(label, 1.0f, fade.Duration).SetEase(fade.Ease))
        .Join(Tween::MoveBy(node, node->Up() * cheer.MoveUpAmount, cheer.MoveUpTween.Tween.Duration)
                  .SetEase(cheer.MoveUpTween.Tween.Ease))
        .Join(Tween::FadeTo(label, 0.0f, cheer.FadeOutTween.Tween.Duration)
                  .SetEase(cheer.FadeOutTween.Tween.Ease)
                  .SetDelay(cheer.FadeOutTween.Delay))
        .SetTarget(this);
}
