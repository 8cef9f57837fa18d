#pragma once
// A blusher swatch: one colour from Assets.Makeup.BlusherDatas by its place in the list.
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/config/AssetVariablesEditor.h"

class BlusherController final : public engine::Behaviour {
public:
    // Scene wiring
    engine::Handle<engine::SpriteRenderer> _backgroundImage;
    engine::Handle<engine::Collider> _selfCollider;

    // Commands
    void InitColors(int index);           // an index past the list keeps the current colour, with a log line
    void Init(int index, bool isLocked);  // collider on unless locked
    void Punch();
    void ActivateCollider();
    void DeactivateCollider();

    // Queries
    const BlusherData& Data() const { return _blusherData; }
    int Index() const { return _index; }

private:
    BlusherData _blusherData;
    int _index = 0;
};
