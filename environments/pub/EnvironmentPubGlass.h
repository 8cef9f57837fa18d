#pragma once
// The pub's glass: each pour colours the next layer and grows its mask by one step (15 div the target
// layer count, so 4 layers fill to 12); at the last layer it raises OnGlassFilled and arms itself. Its
// tap shakes it and blends the poured layers into their mean colour (OnGlassShaked). When the straw sits
// in it, it moves to the drinking spot and drains under one big mask (OnDrinked).
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/common/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "environments/TapInteraction.h"

class EnvironmentPubGlass final : public TapInteraction {
public:
    static inline engine::Event<> OnGlassFilled;  // the last layer is poured
    static inline engine::Event<> OnGlassShaked;  // the shake is over
    static inline engine::Event<> OnDrinked;      // drained at the drinking spot

    static constexpr int FullHeight = 15;     // mask steps are FullHeight div TargetBottleAmount
    static constexpr float ShakeDegrees = 4;  // about the up axis only
    static constexpr int ShakeVibrato = 10;
    static constexpr float ShakeRandomness = 90;

    struct LiquidData {
        engine::Handle<engine::SpriteRenderer> LiquidSprite;  // the layer's colour
        engine::Handle<engine::Node> Mask;                    // local y scale = the layer's fill height
    };

    // Template data
    std::vector<LiquidData> Liquids;        // in pour order
    engine::Handle<engine::Node> _bigMask;  // over the whole drink, for the drain
    engine::Handle<engine::Node> _glassTargetPos;

    // Queries
    int LiquidIndex() const { return _liquidIndex; }  // layers poured so far
    bool IsFull() const;
    engine::Color MixedColor() const;  // mean of the poured layers; white when none

    static int StepHeight(int targetBottleAmount);  // 15 div the target (integer division), 0 for none

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& data) override;  // the shake

private:
    void OnAddLiquid(engine::Color color);
    void OnPipeMoved();
    void Drain();
    int TargetAmount() const;  // TargetBottleAmount, within the layers the glass has

    int _liquidIndex = 0;
    bool moved = false;
    std::vector<engine::Tween> steps;
    std::vector<engine::Subscription> listeners;
};
