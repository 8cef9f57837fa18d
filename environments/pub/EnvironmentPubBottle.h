#pragma once
// A bottle on the pub's shelf: its tap flies its body to the pouring pose over the glass, pours its
// colour (OnAddLiquid) with the pour particles, and flies back; TapInteraction's OnInteractionStarted
// and OnInteractionDone frame the pour so that the shelf lets one bottle pour at a time.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/common/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "environments/TapInteraction.h"

class EnvironmentPubBottle final : public TapInteraction {
public:
    static inline engine::Event<engine::Color> OnAddLiquid;  // the pouring bottle's liquid colour

    static constexpr float ParticleStopFactor = 0.7f;  // x PubBottleLiquidDropDuration: the pour stops

    // Template data
    engine::Handle<engine::Node> _targetTransform;         // the body that flies to the glass
    engine::Handle<engine::SpriteRenderer> _liquidSprite;  // its colour is the liquid's
    engine::Handle<engine::ParticleSystem> _waterParticle;

    // Queries
    bool IsPouring() const { return pouring; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& data) override;

private:
    void Pour();
    void FlyBack();

    glm::vec3 restPosition{0};
    glm::vec3 restRotation{0};  // world Euler degrees
    bool pouring = false;
    std::vector<engine::Tween> steps;
};
