/*
 * Fills the bubble from the configured lists and starts its life timer, which runs even when there
 * is no config.
 */
#include "environments/streamer/StreamerMessageBubble.h"

#include "engine/core/Engine.h"
#include "framework/config/GameConfig.h"
#include "levelflow/helpers/BraloExtensions.h"

void StreamerMessageBubble::AtivateMessage(float duration) {
    if (auto* config = TulvoSDK::GameConfig::Instance()) {
        const auto& vars = config->Environments.streamerDinoGame;
        if (auto* label = _nameText.Get())
            label->SetText(BraloExtensions::Random(vars.Names) + ": " + BraloExtensions::Random(vars.Messages));
        if (auto* icon = _emojiIcon.Get(); icon && !vars.Emojis.empty())
            icon->SetSprite(BraloExtensions::Random(vars.Emojis));
    }
    engine::Handle<engine::Node> node(GetNode());
    // A repeated call restarts the life: called with 5 and again 3 s later, the bubble lasts 8 s.
    life.Kill();
    life = engine::Tween::DelayedCall(duration, [node] { engine::Engine::Destroy(node); }).SetTarget(GetNode());
}
