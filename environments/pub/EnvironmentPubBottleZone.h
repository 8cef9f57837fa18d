#pragma once
// The pub's shelf: opened when the opening bubbles close (EnvironmentPub::OnBottleZoneInteractionReady);
// its tap arms the bottles, shows the static hint and starts the hint hand visiting the bottles. While a
// bottle pours, every bottle's collider is off and the hint hand away; 1.5 s after a pour the hand comes
// back unless the glass is full or another pour has started. The full glass closes the shelf.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "environments/TapInteractionZone.h"

class EnvironmentPubBottleZone final : public TapInteractionZone {
public:
    static constexpr float HintRestartDelay = 1.5f;  // seconds after a pour

    // Template data
    engine::Handle<engine::Node> _regularHint;  // shown while the shelf is open
    engine::Handle<engine::Node> _movingHint;   // visits the bottles in turn
    std::vector<engine::Handle<engine::Node>> _bottles;

    // Queries
    int HintIndex() const { return _hintIndex; }
    bool IsFilled() const { return _isFilled; }
    bool IsFilling() const { return _isFilling; }
    bool IsHinting() const { return hintSequence.IsActive(); }

    void ActivateInteractions() override;  // the bottles, the hints and the hint cycle

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void MoveToNext();
    void OnInteractionStarted();
    void OnInteractionDone();
    void OnGlassFilled();
    void SetBottleColliders(bool enabled);

    int _hintIndex = 0;
    bool _isFilled = false;
    bool _isFilling = false;
    engine::Sequence hintSequence;
    engine::Tween _delayTween;
    std::vector<engine::Subscription> listeners;
};
