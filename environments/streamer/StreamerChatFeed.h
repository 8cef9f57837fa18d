#pragma once
// The live chat beside the runner: an endless feed of viewer bubbles rising from a spawn point to a
// delete point, the next one once the last passes a mark. It runs from its enable to the end of the
// level, whatever the runner does, and scrolls faster when the runner speeds up (the bubbles already
// moving are re-timed; each bubble's life is fixed when it is filled).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

class StreamerChatFeed final : public engine::Behaviour {
public:
    static constexpr float MoveSeconds = 4;     // tween time of a bubble's rise at speed 1
    static constexpr float LifeSeconds = 4.1f;  // a bubble's life at speed 1

    // Template data
    std::string _chatMessage;                       // bubble template (with a StreamerMessageBubble)
    engine::Handle<engine::Node> _messageSpawnPos;  // children of the feed
    engine::Handle<engine::Node> _messageDeletePos;
    engine::Handle<engine::Node> _nextMessagePos;

    // Queries
    float Speed() const { return _speed; }
    std::vector<engine::Node*> Bubbles() const;  // the bubbles alive, oldest first

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSpeedLevelChanged(float divider);
    engine::Node* SpawnBubble();
    static engine::Routine FeedLoop(engine::Handle<StreamerChatFeed> self);

    std::vector<engine::Tween> _tweens;  // the moves still playing (finished ones are pruned)
    std::vector<engine::Handle<engine::Node>> bubbles;
    float _speed = 1;
    engine::Subscription speedChanged;
};
