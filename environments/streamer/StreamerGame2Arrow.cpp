#include "environments/streamer/StreamerGame2Arrow.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "environments/streamer/StreamerGame2.h"
#include "levelflow/helpers/BraloExtensions.h"

using engine::Handle;
using engine::Node;

void StreamerGame2Arrow::Start() {
    if (auto* body = _body.Get()) {
        body->SetLocalScale(glm::vec3(0));
        engine::Tween::ScaleTo(_body, 1.0f, BodyScaleIn);
    }
}

void StreamerGame2Arrow::OnTriggerEnter(engine::Collider& other) {
    if (removing || !other.GetNode()->CompareTag("Block")) return;
    if (auto* them = other.GetNode()->GetComponentInParent<StreamerGame2Arrow>();
        them && (them == this || them->removing))
        return;  // its own shaft, or an arrow on its way out
    StreamerGame2::OnMiniGameOver.Raise();
}

void StreamerGame2Arrow::ScaleDownAndDestroy() {
    if (removing) return;
    // A shrinking arrow no longer blocks: the next level's first arrow must not end the game on it.
    removing = true;
    for (auto* collider : GetNode()->GetComponentsInChildren<engine::Collider>(true)) collider->SetEnabled(false);
    Handle<Node> node(GetNode());
    BraloExtensions::ScaleDown(GetNode(), [node] {
        if (node) engine::Engine::Destroy(node);
    });
}
