#pragma once
// The doll's face in the makeup stage: fixed target sprites that take colours and sprites (nothing is
// painted pixel by pixel), the freckles the sponge wipes off, and the stack of applied substages that
// the wipe undoes, most recent last, each substage at most once. Lives on the face collider tagged
// "TargetPos" under the doll, so the makeup goes with her into the environment.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "stages/makeup/StageMakeup.h"

class MakeupDraggableObject;

class MakeupTargets final : public engine::Behaviour {
public:
    static constexpr float LensLockSeconds = 1;      // a second lens within this time goes back to its holder
    static inline engine::Event<> OnObjectReleased;  // a brush is back in its holder

    // Scene wiring
    engine::Handle<engine::ParticleSystem> _sparkles;
    std::string _defaultEyelash;  // sprite: the doll's own lashes on target 1
    std::vector<engine::Handle<engine::SpriteRenderer>> _freckles;
    engine::Handle<StageMakeup> _stageMakeup;  // found when enabled if not wired
    engine::Handle<engine::SpriteRenderer> _lensTarget;
    std::vector<engine::Handle<engine::SpriteRenderer>> _eyelashTarget;  // at least two
    engine::Handle<engine::Node> _lipstickTarget;                        // carries a sprite renderer
    std::vector<engine::Handle<engine::SpriteRenderer>> _eyeShadowTargets;
    std::vector<engine::Handle<engine::SpriteRenderer>> _blusherTargets;

    // State
    engine::Handle<MakeupDraggableObject> PlacedLens;
    engine::Handle<MakeupDraggableObject> PlacedEyelash;
    std::vector<StageMakeup::eSubstages> SubstageStack;

    // Products
    std::vector<engine::Node*> GetTarget();  // the active substage's target nodes; counts one product
    engine::Node* GetTargetPos() const;      // the node a tool aims at for the active substage
    void StartToClean();                     // undoes the most recent substage; nothing when none
    void CleanFreckles();

    // Queries
    bool IsCollisionLocked() const { return _isCollisionLocked; }
    std::vector<std::string> WiringFaults() const;  // what the stage cannot do with these targets
    StageMakeup::eSubstages ActiveSubstage() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBookAppeared();
    void OnPlaced(MakeupDraggableObject* piece);
    void PlaceEyelash(MakeupDraggableObject* piece);
    void PlaceLens(MakeupDraggableObject* piece);
    void ShowDefaultEyelash();
    void PlaySparkles();
    engine::SpriteRenderer* LipstickRenderer() const;
    float ShakeSeconds() const;  // ShakeTween.Duration x ShakeLoopAmount

    bool _isCollisionLocked = false;
    engine::Tween lensUnlock;
    std::vector<engine::Subscription> listeners;
};
