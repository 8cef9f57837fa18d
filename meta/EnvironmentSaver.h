#pragma once
// The picture object of one environment snapshot: a masked sprite showing the raw snapshot file.
// One copy is made by the level manager at the level's end and carried by the left hand into its
// memory slot; the memory slots make further copies at start-up for the environments finished earlier.
//
// The carry (EnvironmentMoveToDiary), in unscaled time: 1 s, the left hand grows (x 2.5); 0.15 s, it
// comes to the grip point at half speed and closes; on its hold event and MoveDelayAfterHandBringed
// later the picture flies to the slot (body scaling to the slot's scale, a sway while it moves, a
// snap back to upright); on landing the callback runs, the view blends back to the player camera, the
// picture is parented to the slot and the hand lets go.
#include <functional>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/pixels/Texture.h"
#include "engine/tween/Tween.h"
#include "framework/config/GameEnums.h"
#include "levelflow/level/SnapshotService.h"

struct EnvironmentStageVars;

class EnvironmentSaver : public SnapshotPicture {
public:
    static constexpr float HandDelay = 1.0f;        // unscaled, before the hand grows
    static constexpr float BringDelay = 0.15f;      // unscaled, then the hand comes to the grip point
    static constexpr float HandScale = 2.5f;        // multiplier of the left hand's scale
    static constexpr float HandTimeMultiplier = 2;  // the hand comes at half speed
    static constexpr float BodyScaleShare = 0.75f;  // of MoveToEnvironmentTween's duration

    // Scene wiring
    engine::Handle<engine::Node> _leftHandPos;  // grip point of the carrying hand
    engine::Handle<engine::Node> _base;         // the picture body; scales to the slot
    engine::Handle<engine::Node> _spriteMask;   // frames the snapshot; on once one is shown
    engine::Handle<engine::SpriteRenderer> _background;

    // Commands
    void LoadEnvironmentData(eEnvironments env) override;  // the raw file of env, when it exists and is whole
    void ShowPicture(const std::shared_ptr<engine::Texture>& picture) override;  // an upright 754 x 810 picture
    void EnvironmentMoveToDiary(engine::Node* parent, std::function<void()> callback);
    void SaveEnvironmentData() {}

    // Queries
    virtual const EnvironmentStageVars* environmentStageVars() const;  // Game.EnvironmentStage, or null
    bool HasSnapshot() const { return hasSnapshot; }
    bool IsCarrying() const { return carrying; }
    eEnvironments Environment() const { return environment; }
    engine::Node* Target() const { return _target.Get(); }
    glm::vec3 TargetScale() const { return targetScale; }

protected:
    void OnDestroy() override;  // stops the sway

private:
    void OnHold();
    void Fly();
    void Landed();

    engine::Handle<engine::Node> _target;
    engine::Tween _rotationTween;
    std::function<void()> _diaryCallback;
    glm::vec3 targetScale{1};
    bool hasSnapshot = false;
    bool carrying = false;
    eEnvironments environment = eEnvironments::College;
};
