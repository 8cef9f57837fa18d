/*
 * Runs the ride from tap to path end: the tap records the carrier's offset and starts the
 * follower, physics steps move the carrier with the car, and the follower's end event finishes the
 * ride. The running flag gates these steps, so a second tap during the ride neither retakes the
 * offset nor restarts anything.
 */
#include "environments/skiing/EnvironmentSkiingCablecar.h"

#include "engine/core/Bind.h"
#include "engine/core/runtime/Time.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/girl/ClothPiece.h"

using engine::Handle;

void EnvironmentSkiingCablecar::OnEnable() {
    TapInteraction::OnEnable();
    if (auto* follower = Follower.Get(); follower && !running) follower->follow = false;
}

void EnvironmentSkiingCablecar::OnDisable() {
    endReached = {};
    TapInteraction::OnDisable();
}

void EnvironmentSkiingCablecar::OnPointerDown(engine::PointerEventData& data) {
    TapInteraction::OnPointerDown(data);
    engine::SplineFollower* follower = Follower.Get();
    if (!follower || running) return;
    // Taken before the follower starts, so the doll does not jump: a carrier at x = 5 with the car
    // at x = 3 stays 2 ahead of it in x.
    if (auto* carrier = _dollParent.Get()) _offset = carrier->Position() - follower->GetNode()->Position();
    follower->follow = true;
    running = true;
    endReached = follower->OnEndReached.Subscribe(engine::Bind(this, &EnvironmentSkiingCablecar::PathEnded));
}

void EnvironmentSkiingCablecar::FixedUpdate() {
    engine::SplineFollower* follower = Follower.Get();
    if (!running || !follower) return;
    engine::Node* car = follower->GetNode();
    if (auto* carrier = _dollParent.Get()) carrier->SetPosition(car->Position() + _offset);
    MirrorBoard(car);
}

void EnvironmentSkiingCablecar::MirrorBoard(engine::Node* car) {
    auto* level = LevelManager::Instance();
    WornPiece* board = level ? level->SkateBoard.Get() : nullptr;
    if (!board) return;
    engine::SpriteRenderer* sprite = board->PieceSprite();
    engine::Node* drawn = sprite ? sprite->GetNode() : board->GetNode();
    if (auto* trail = _trail.Get()) trail->SetPosition(drawn->Position());
    // Timed on the physics clock: a delayed call made mid-frame would count that whole frame.
    if (_check && engine::Time::fixedTime >= nextTestAt - 1e-6) _check = false;
    // The trail has already moved in this step; only the facing waits for the period. A test at
    // 1.00 s sets the next to 1.10 s, and the 1e-6 tolerance lets the step at 1.10 s count despite
    // rounding.
    if (_check) return;
    glm::vec3 now = car->Position();
    // The sprite is flipped while x grows (4 to 5) and unflipped when it falls or stays the same.
    if (sprite) sprite->SetFlipX(_previousPos.x < now.x);
    _previousPos = now;
    _check = true;
    nextTestAt = engine::Time::fixedTime + MirrorTestPeriod;
}

void EnvironmentSkiingCablecar::PathEnded() {
    endReached = {};
    if (auto* carrier = _dollParent.Get(); carrier && Follower)  // the car's last step came after the physics
        carrier->SetPosition(Follower->GetNode()->Position() + _offset);
    // Cleared before the raise, so a listener that asks IsRunning already sees the ride as over.
    running = false;
    OnSkiiDone.Raise();
}
