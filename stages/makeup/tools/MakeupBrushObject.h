#pragma once
// A makeup brush: a swatch tap sends the right hand for it (or, while it is held, moves it to the
// swatch); it loads the swatch's colour with a shake, follows the finger 250 px above the touch point,
// and on the face tints every target sprite of the active substage, then goes home and frees the hand.
// Only enabled brushes answer swatch taps, so a brush stays disabled until its page pair is open.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

class ColorHolder;
class MakeupTargets;

class MakeupBrushObject : public engine::Behaviour {
public:
    static constexpr float SwatchMoveSeconds = 0.5f;
    static constexpr float ShakeMoveSeconds = 0.1f;
    static constexpr float ResettingHold = 0.5f;     // swatch taps stay ignored this long after the return
    static constexpr float UnlockInputDelay = 1.0f;  // after the return starts
    static constexpr float OpenFadeSeconds = 0.1f;

    // Scene wiring
    engine::Handle<engine::BoxCollider> SelfCollider;
    engine::Handle<engine::Collider> ResetPosCollider;  // optional
    engine::Handle<engine::Node> BrushHandPos;
    engine::Handle<engine::Node> BrushPivot;
    engine::Handle<engine::Node> RightHandPos;
    engine::Handle<engine::Node> Base;
    engine::Handle<engine::SpriteRenderer> BrushColor;
    engine::Handle<engine::Rigidbody> SelfRigidbody;
    float _offsetMultiplier = 1;

    // State
    bool IsShaking = false;
    bool IsPulling = false;
    bool IsDragging() const { return _isDragging; }
    bool IsResetting() const { return _isResetting; }
    glm::vec3 targetPos{0};
    engine::Handle<ColorHolder> ChosenColorHolder() const { return _colorHolder; }

    // Commands
    void Open();  // every picture of the brush fades in
    void Close() {}
    void ResetBrush();

protected:
    void OnEnable() override;  // remembers the rest pose, listens to swatches and page turns
    void OnDisable() override;
    virtual void OnMouseDownApproved();  // the fetch
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void ResetVariables();

    bool _isDragging = false;
    bool _isResetting = false;

private:
    void OnColorSelected(ColorHolder* holder);
    void OnPageRotateStarted();
    void OnHandBrought();
    void OnPull();
    void MoveToSwatch(ColorHolder* holder);
    void Shake(glm::vec3 at);
    void PickColor(engine::Handle<ColorHolder> holder);
    void Paint(engine::Handle<MakeupTargets> targets);

    glm::vec3 _initialPos{0};
    engine::Handle<engine::Node> _initialParent;
    engine::Handle<engine::Node> _carryParent;  // the stage, while the brush is out of its holder
    engine::Tween _collisionTween;
    engine::Tween resetZoneDelay;
    engine::Handle<ColorHolder> _colorHolder;
    std::vector<engine::Subscription> listeners;
};
