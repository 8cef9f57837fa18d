/*
 * Takes the ring from the tap to its departure: the hop ends in Landed, which moves the doll onto
 * the seat, and Boarded then hands her to the mover. Both look the doll up afresh, as up to 1.5 s
 * pass between them.
 */
#include "environments/summer/RingController.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/tween/Tween.h"
#include "environments/summer/SlotJump.h"
#include "levelflow/level/LevelManager.h"

using engine::Handle;
using engine::Tween;

void RingController::OnPointerDown(engine::PointerEventData& data) {
    TapInteraction::OnPointerDown(data);
    sequence = SlotJump::Into(GetNode(), _targetPos.Get(), engine::Bind(this, &RingController::Landed));
}

void RingController::Landed() {
    if (auto* sprite = _spriteRendererInherited.Get()) sprite->SetSortingOrder(_firstSortingOrder);
    auto* level = LevelManager::Instance();
    engine::Node* doll = level ? level->ActiveDollBase() : nullptr;
    engine::Node* seat = _dollPos.Get();
    auto boarded = engine::Bind(this, &RingController::Boarded);
    // The fallback still ends in Boarded, so OnJumpedToRing is raised and the episode can go on.
    if (!doll || !seat) {
        engine::Log::Error("[RingController] no doll or no seat in the ring: the ring floats off alone");
        sequence = engine::Sequence::Create().AppendInterval(BoardDelay).AppendCallback(boarded).SetTarget(this);
        return;
    }
    // The seat's position and angles are read now, so the ring has to keep still until Boarded.
    sequence = engine::Sequence::Create()
                   .AppendInterval(BoardDelay)
                   .Append(Tween::MoveTo(doll, seat->Position(), BoardSeconds))
                   .Join(Tween::RotateTo(doll, seat->EulerAngles(), BoardSeconds))
                   .AppendCallback(boarded)
                   .SetTarget(this);
}

void RingController::Boarded() {
    auto* level = LevelManager::Instance();
    engine::Node* doll = level ? level->ActiveDollBase() : nullptr;
    TulvoSDK::Mover* mover = _mover.Get();
    // Done before StartAnimation, so the doll is carried from the mover's first step.
    if (doll && mover) doll->SetParent(mover->GetNode(), true);
    OnJumpedToRing.Raise();
    if (mover) mover->StartAnimation();
}
