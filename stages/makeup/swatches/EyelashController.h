#pragma once
// An eyelash on its page: its colour from Assets.Makeup.EyelashDatas by its place in the list; TypeIndex
// says which of the face's eyelash targets it takes.
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/config/AssetVariablesEditor.h"

class MakeupDraggableObject;

class EyelashController final : public engine::Behaviour {
public:
    // Scene wiring
    engine::Handle<engine::SpriteRenderer> _eyelash;
    engine::Handle<engine::Collider> _selfCollider;
    engine::Handle<engine::Collider> _secondaryCollider;
    engine::Handle<MakeupDraggableObject> _draggableObject;  // optional: its piece, kept off while on the face
    int TypeIndex = 0;

    // Commands
    void InitColors(int index);           // an index past the list keeps the colour, with a log line
    void Init(int index, bool isLocked);  // colliders on unless locked or the piece is on the face
    void Punch();

    // Queries
    const EyelashData& Data() const { return _eyelashData; }
    int Index() const { return _index; }

private:
    EyelashData _eyelashData;
    int _index = 0;
};
