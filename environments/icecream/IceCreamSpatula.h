#pragma once
// The spatula over the plate, armed by its environment once the cup is at the work spot. Its three
// taps play the animator's "Crash", "Spread" and "Scrape": the crash crossfades the plate from the
// block to the crushed ice cream (IceCreamCrashTween) and re-arms when that ends; the spread
// crossfades to the spread ice cream (IceCreamFadeTween), re-arms 1.5 x its duration later and takes
// the first spatula away; the scrape does nothing more: its clip calls IceCreamAddingStarted once per
// scoop, which raises OnIceAdding for the cup. The second spatula goes when the cup is full.
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "environments/TapInteraction.h"

class IceCreamBucket;

class IceCreamSpatula final : public TapInteraction, public engine::AnimationEventReceiver {
public:
    enum class eSubstageTypes { Crash = 0, Spread = 1, Add = 2 };

    static inline engine::Event<> OnIceAdding;  // a scoop leaves the spatula for the cup

    static constexpr float SpreadReArm = 1.5f;  // x IceCreamFadeTween.Duration

    // Template data
    engine::Handle<engine::Animator> _spatulaAnimator;               // on this node: its events reach us
    std::vector<engine::Handle<engine::Node>> _spatulas;             // [0] goes after the spread, [1] when full
    std::vector<engine::Handle<engine::SpriteRenderer>> _iceCreams;  // the plate: block, crushed, spread

    // State
    eSubstageTypes ActiveSubstage = eSubstageTypes::Crash;  // what the next tap does

    // Handlers
    void OnIceCreamBucketSelected(IceCreamBucket* bucket);  // the plate shows the block, both spatulas grow in
    void OnIceCreamAdded();
    void IceCreamAddingStarted();  // the scrape clip's event

protected:
    void Awake() override;  // registers "IceCreamAddingStarted"
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& data) override;

private:
    engine::SpriteRenderer* Look(size_t index) const;
    engine::Node* Spatula(size_t index) const;
    void Trigger(const char* name);

    std::vector<engine::Subscription> listeners;
};
