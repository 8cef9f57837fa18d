/*
 * Runs a routine that spawns chat bubbles, moves them by tween and waits for the last one to pass
 * the mark before spawning again. The speed is the inverse of the runner's divider and applies to
 * moves under way as well as new ones. Ended tweens and dead bubbles stay in their lists until the
 * next spawn prunes them.
 */
#include "environments/streamer/StreamerChatFeed.h"

#include <algorithm>

#include "engine/core/Bind.h"
#include "engine/core/building/Templates.h"
#include "engine/routine/Routines.h"
#include "environments/streamer/StreamerDinoGame.h"
#include "environments/streamer/StreamerMessageBubble.h"

using engine::Handle;
using engine::Node;

void StreamerChatFeed::OnEnable() {
    Handle<StreamerChatFeed> self(this);
    speedChanged =
        StreamerDinoGame::OnSpeedLevelChanged.Subscribe(engine::Bind(self, &StreamerChatFeed::OnSpeedLevelChanged));
    engine::StartRoutine(*this, FeedLoop(self));
}

void StreamerChatFeed::OnDisable() { speedChanged = {}; }

std::vector<Node*> StreamerChatFeed::Bubbles() const {
    std::vector<Node*> out;
    for (const auto& b : bubbles)
        if (auto* n = b.Get()) out.push_back(n);
    return out;
}

void StreamerChatFeed::OnSpeedLevelChanged(float divider) {
    // Keeps the division below from giving an infinite or negative speed; the old speed then
    // stays.
    if (divider <= 0) return;
    // A divider of 0.75 gives a speed of about 1.33, so a 4 s rise takes 3 s.
    _speed = 1 / divider;
    for (const engine::Tween& t : _tweens)
        if (t.IsPlaying()) t.SetTimeScale(_speed);
}

Node* StreamerChatFeed::SpawnBubble() {
    Node* spawn = _messageSpawnPos.Get();
    Node* bubble = engine::Templates::Instantiate(_chatMessage, spawn ? spawn : GetNode());
    if (!bubble) return nullptr;
    bubble->SetLocalPosition(glm::vec3(0));
    // Reparented with its world position kept: the delete point and the mark are children of the
    // feed, so the bubble's local position must be in the same space to be compared with theirs.
    bubble->SetParent(GetNode(), true);
    glm::vec3 to = _messageDeletePos ? _messageDeletePos->LocalPosition() : bubble->LocalPosition();
    std::erase_if(_tweens, [](const engine::Tween& t) { return !t.IsActive(); });
    std::erase_if(bubbles, [](const Handle<Node>& b) { return !b; });
    _tweens.push_back(engine::Tween::LocalMoveTo(bubble, to, MoveSeconds).SetTimeScale(_speed));
    bubbles.emplace_back(bubble);
    // The life shrinks with the rise: at speed 1.33 it is about 3.08 s against a 3 s move, so the
    // bubble still outlasts its tween.
    if (auto* message = bubble->GetComponent<StreamerMessageBubble>()) message->AtivateMessage(LifeSeconds / _speed);
    return bubble;
}

engine::Routine StreamerChatFeed::FeedLoop(Handle<StreamerChatFeed> self) {
    while (self) {
        // Handles are kept across the frame waits because the bubble may be destroyed between two
        // of them.
        Handle<Node> bubble(self->SpawnBubble());
        Handle<Node> mark = self->_nextMessagePos;
        if (!bubble || !mark) co_return;  // nothing to feed: the template or the mark is missing
        float nextY = mark->LocalPosition().y;
        // Tested once a frame; also ends when the bubble is gone, since after a slow-down its life can end
        // before it reaches the mark.
        while (bubble && bubble->LocalPosition().y < nextY) co_await engine::NextFrame();
    }
}
