#pragma once
// An eyeshadow swatch on its page: two colours from Assets.Makeup.EyeshadowColors by its place in the list.
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/config/AssetVariablesEditor.h"

class EyeshadowController final : public engine::Behaviour {
public:
    // Scene wiring
    engine::Handle<engine::SpriteRenderer> _backgroundImage;
    engine::Handle<engine::SpriteRenderer> _heartImage;
    engine::Handle<engine::Collider> _selfCollider;

    // Commands
    void InitColors(int index);           // an index past the list keeps the current colours, with a log line
    void Init(int index, bool isLocked);  // collider on unless locked; scale 1
    void Punch();
    void ActivateCollider();
    void DeactivateCollider();

    // Queries
    const EyeshadowColorData& Data() const { return _eyeshadowData; }
    int Index() const { return _index; }

private:
    EyeshadowColorData _eyeshadowData;
    int _index = 0;
};
