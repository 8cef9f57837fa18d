#pragma once
// A lens on its page: its pictures from Assets.Makeup.LensDatas by its place in the list; the piece
// itself is its MakeupDraggableObject.
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/config/AssetVariablesEditor.h"

class MakeupDraggableObject;

class LensController final : public engine::Behaviour {
public:
    // Scene wiring
    engine::Handle<MakeupDraggableObject> _draggableObject;
    engine::Handle<engine::SpriteRenderer> _lens;
    engine::Handle<engine::SpriteRenderer> _lensBG;
    engine::Handle<engine::Collider> _selfCollider;
    engine::Handle<engine::Collider> _secondaryfCollider;

    // Commands
    void InitColors(int index);           // an index past the list keeps the pictures, with a log line
    void Init(int index, bool isLocked);  // nothing while the piece is on the face; else colliders on unless locked
    void Punch();

    // Queries
    const LensData& Data() const { return _lensData; }
    int Index() const { return _index; }

private:
    LensData _lensData;
    int _index = 0;
};
