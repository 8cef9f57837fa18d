/*
 * Takes the glass from empty to drained: bottle events add layers, a tap mixes them, and the
 * straw's event starts the move and the drain. _liquidIndex is both the count of poured layers and
 * the index of the next one; it only grows. Each stage ends in a static event that lets the next
 * prop act, so the stages depend on those events being raised even when optional nodes are absent.
 */
#include "environments/pub/EnvironmentPubGlass.h"

#include <algorithm>

#include "engine/core/Bind.h"
#include "environments/pub/EnvironmentPub.h"
#include "environments/pub/EnvironmentPubBottle.h"
#include "environments/pub/EnvironmentPubPipe.h"
#include "framework/config/GameConfig.h"
#include "levelflow/helpers/BraloExtensions.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

int EnvironmentPubGlass::TargetAmount() const {
    // Kept inside what the glass can hold (the content check reports a value outside at load), so a
    // pour never colours a layer that does not exist and the glass always fills.
    int most = std::min(static_cast<int>(Liquids.size()), FullHeight);
    // With 4 layers, a setting of 6 gives 4 and a setting of 0 gives 1. The lower bound is min(1,
    // most) because std::clamp needs low <= high: with no layers both bounds are 0, the glass
    // counts as full, and OnAddLiquid never indexes the empty list.
    return std::clamp(EnvironmentPub::Settings().TargetBottleAmount, std::min(1, most), most);
}

int EnvironmentPubGlass::StepHeight(int targetBottleAmount) {
    return targetBottleAmount > 0 ? FullHeight / targetBottleAmount : 0;
}

bool EnvironmentPubGlass::IsFull() const { return _liquidIndex >= TargetAmount(); }

// Averages each channel over the poured layers that have a sprite; layers without one are not
// counted in the divisor. Red (1, 0, 0) and blue (0, 0, 1) give (0.5, 0, 0.5). Alpha is set to 1
// whatever the layers have.
engine::Color EnvironmentPubGlass::MixedColor() const {
    int poured = std::min(_liquidIndex, static_cast<int>(Liquids.size()));
    glm::vec3 sum(0);
    int counted = 0;
    for (int i = 0; i < poured; ++i) {
        if (auto* sprite = Liquids[static_cast<size_t>(i)].LiquidSprite.Get()) {
            engine::Color c = sprite->GetColor();
            sum += glm::vec3(c.r, c.g, c.b);
            ++counted;
        }
    }
    if (counted == 0) return {1, 1, 1, 1};
    sum /= static_cast<float>(counted);
    return {sum.r, sum.g, sum.b, 1};
}

void EnvironmentPubGlass::OnEnable() {
    TapInteraction::OnEnable();
    listeners.push_back(
        EnvironmentPubBottle::OnAddLiquid.Subscribe(engine::Bind(this, &EnvironmentPubGlass::OnAddLiquid)));
    listeners.push_back(
        EnvironmentPubPipe::OnPipeMoved.Subscribe(engine::Bind(this, &EnvironmentPubGlass::OnPipeMoved)));
}

void EnvironmentPubGlass::OnDisable() {
    listeners.clear();
    for (auto& t : steps) t.Kill();
    steps.clear();
    TapInteraction::OnDisable();
}

void EnvironmentPubGlass::OnAddLiquid(engine::Color color) {
    // This check also keeps i below Liquids.size() for the accesses that follow, as the target
    // never exceeds the number of layers.
    if (IsFull()) return;  // a pour into a full glass has no layer to colour
    const PubVars vars = EnvironmentPub::Settings();
    const auto i = static_cast<size_t>(_liquidIndex);
    const int target = TargetAmount();
    const float step = static_cast<float>(StepHeight(target));
    if (auto* sprite = Liquids[i].LiquidSprite.Get()) sprite->SetColor(color);
    if (auto* mask = Liquids[i].Mask.Get()) {
        // The new layer starts at the height of the one before and rises by one step. With a
        // target of 3 the step is 5, so the third layer (i = 2) grows from 10 to 15.
        BraloExtensions::SetLocalScaleY(mask, step * static_cast<float>(i));
        // Read after the starting height is set; only y changes, so the mask keeps its x and z
        // scale.
        glm::vec3 full = mask->LocalScale();
        full.y = step * static_cast<float>(i + 1);
        steps.push_back(Tween::ScaleTo(mask, full, vars.PubBottleLiquidDropDuration));
    }
    ++_liquidIndex;
    if (_liquidIndex >= target) {
        // The shelf is told to close before the glass arms itself for the tap.
        OnGlassFilled.Raise();
        ActivateInteraction();
    }
}

void EnvironmentPubGlass::OnPointerDown(engine::PointerEventData& data) {
    if (!IsArmed()) return;
    TapInteraction::OnPointerDown(data);
    const PubVars vars = EnvironmentPub::Settings();
    // Computed once, before the colour tweens start: they change the very sprites it reads, so a
    // later call would average half-blended colours.
    const engine::Color mixed = MixedColor();
    int poured = std::min(_liquidIndex, static_cast<int>(Liquids.size()));
    for (int i = 0; i < poured; ++i)
        if (auto* sprite = Liquids[static_cast<size_t>(i)].LiquidSprite.Get())
            steps.push_back(Tween::ColorTo(sprite, mixed, vars.GlassShakeDuration));
    // The drain shows the drink in one colour under the big mask.
    if (auto* big = _bigMask.Get())
        if (auto* drink = big->GetComponentInChildren<engine::SpriteRenderer>(true)) drink->SetColor(mixed);
    steps.push_back(Tween::ShakeRotation(GetNode(), glm::vec3(0, ShakeDegrees, 0), vars.GlassShakeDuration,
                                         ShakeVibrato, ShakeRandomness, true));
    // Timed to the shake and the blend, which share this duration; the event then arms the straws.
    steps.push_back(Tween::DelayedCall(vars.GlassShakeDuration, [] { OnGlassShaked.Raise(); }));
}

void EnvironmentPubGlass::OnPipeMoved() {
    // The glass moves once; a repeated event would otherwise start a second move and drain.
    if (moved) return;
    moved = true;
    const PubVars vars = EnvironmentPub::Settings();
    Handle<EnvironmentPubGlass> self(this);
    // Without a target the glass tweens to where it stands, so the delays and the drain still
    // follow.
    glm::vec3 to = _glassTargetPos ? _glassTargetPos->Position() : GetNode()->Position();
    steps.push_back(Tween::MoveTo(GetNode(), to, vars.GlassMoveTween.Tween.Duration)
                        .SetEase(vars.GlassMoveTween.Tween.Ease)
                        .SetDelay(vars.GlassMoveTween.Delay)
                        .OnComplete([self] {
                            if (!self) return;
                            self->steps.push_back(Tween::DelayedCall(EnvironmentPub::Settings().DelayAfterGlassMoved,
                                                                     engine::Bind(self, &EnvironmentPubGlass::Drain)));
                        }));
}

void EnvironmentPubGlass::Drain() {
    // The layer masks go off before the big mask comes on, leaving one shape to shrink.
    for (auto& layer : Liquids)
        if (auto* mask = layer.Mask.Get()) mask->SetActive(false);
    Node* big = _bigMask.Get();
    if (!big) {
        // Nothing to shrink, but the event must still go out: the closing bubbles and the phone
        // wait for it.
        OnDrinked.Raise();
        return;
    }
    big->SetActive(true);
    glm::vec3 empty = big->LocalScale();
    // Only the height goes to zero, so the drink sinks without narrowing.
    empty.y = 0;
    steps.push_back(
        Tween::ScaleTo(big, empty, EnvironmentPub::Settings().DrinkDuration).OnComplete([] { OnDrinked.Raise(); }));
}
