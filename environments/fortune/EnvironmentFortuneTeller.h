#pragma once
// The fortune teller: a crow fidgets in a loop while the doll walks up to the table (her place carries
// a DollMover whose first child is the doll); after the bubbles before it the sphere is armed, and its
// tap reveals her fortune in bubbles (after _sphereActivationDelay), then the next button follows.
#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Sequence.h"
#include "environments/EnvironmentBase.h"
#include "framework/motion/DefaultTween.h"

class DollMover;
class MagicSphere;
class PopupSpawner;

class EnvironmentFortuneTeller final : public EnvironmentBase {
public:
    // Template data
    engine::Handle<PopupSpawner> _come;
    engine::Handle<PopupSpawner> _beforeSphere;
    engine::Handle<PopupSpawner> _afterSphere;
    engine::Handle<MagicSphere> _sphereInteraction;  // IsConnected: armed after _beforeSphere
    engine::Handle<engine::Node> _crow;
    DefaultTweenV3 _crowRotateTween{0.3f, engine::Ease::InOutSine, glm::vec3(0, 0, 12)};  // Strength: angles
    glm::vec2 _crowDelay{1, 3};        // the crow's pause between two fidgets, seconds: min, max
    float _sphereActivationDelay = 1;  // seconds from the tap to the fortune's bubbles
    engine::Handle<DollMover> _dollMover;
    engine::Handle<engine::Node> _dollTargetPos;  // local position the doll walks to

    // Queries
    float CrowPause() const { return crowPause; }  // drawn once, when the loop is built
    bool IsCrowFidgeting() const { return _hintSequence.IsActive(); }

protected:
    void OnEnable() override;  // the crow's loop, the sphere's event
    void OnDisable() override;
    void OnEnvironmentAction() override;

private:
    void Arrived();
    void OnSphere();

    engine::Sequence _hintSequence;  // the crow's loop
    float crowPause = 0;
    engine::Subscription sphere;
};
