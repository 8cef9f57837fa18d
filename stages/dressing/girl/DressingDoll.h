#pragma once
// The doll as she is dressed and made up: she shows the chosen doll's pictures, zooms into the makeup
// pose when the makeup stage starts, hands her own hair over to the wardrobe when another hair is worn
// and follows the level's events with her outline.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/Outline.h"
#include "engine/render/SpriteRenderer.h"

class DefaultHairController;
class SortingGroup;

class DressingDoll final : public engine::Behaviour {
public:
    // Scene wiring
    engine::Handle<engine::SpriteRenderer> _doll;
    engine::Handle<engine::Node> _makeupTargets;
    engine::Handle<SortingGroup> _sortingGroup;
    engine::Handle<DefaultHairController> _defaultHairController;  // optional
    engine::Handle<engine::SpriteRenderer> _dollHires;             // the close-up picture
    engine::Handle<engine::Outline> _outlineEffect;

    static constexpr float NormalFadeDelay = 0.15f;  // seconds after the close-up starts fading in

    void MakeupZoom();
    void HairHandOver();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Subscription> listeners;
};
