/*
 * Passes a trigger contact with a block on as the static game-over event.
 */
#include "environments/streamer/StreamerDinoGamePlayer.h"

#include "engine/core/Node.h"
#include "engine/physics/Collider.h"

void StreamerDinoGamePlayer::OnTriggerEnter(engine::Collider& other) {
    if (other.GetNode()->CompareTag("Block")) OnDinoGameOver.Raise();
}
