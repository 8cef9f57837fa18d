#pragma once
// Halloween at the haunted house: after a creepy remark the ghost floats past and boos; 0.5 s after
// the ghost's bubbles the door is armed; its knock opens it and the house lights fade in; after
// _delayAfterDoorOpened (+0.25 s) the trick-or-treat bubble types and the hand is armed; the hand's
// first tap closes that bubble, lets the doll step up and zooms in; its grab pops the startled words
// and 0.3 s later the last bubbles play; when they close the view returns and the next button follows
// 1 s later.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "environments/EnvironmentBase.h"
#include "framework/motion/DefaultTween.h"

class EnvironmentHalloweenDoor;
class EnvironmentHalloweenGhost;
class EnvironmentHalloweenHand;
class PopupController;
class PopupSpawner;

class EnvironmentHalloween final : public EnvironmentBase {
public:
    static constexpr float DoorArmDelay = 0.5f;      // seconds after the ghost's bubbles
    static constexpr float TrickExtraDelay = 0.25f;  // added to _delayAfterDoorOpened
    static constexpr float TerrifyingDelay = 0.3f;   // seconds after the grab
    static constexpr float NextButtonDelay = 1;      // seconds after the last bubbles

    // Template data
    std::vector<engine::Handle<engine::SpriteRenderer>> _closedLights;  // the house lights, transparent
    engine::Handle<EnvironmentHalloweenHand> _halloweenHand;
    engine::Handle<EnvironmentHalloweenDoor> _door;
    engine::Handle<PopupController> _popupTrick;
    DefaultTween _lightsOpenTween{0.8f, engine::Ease::Linear};
    float _delayAfterDoorOpened = 0.5f;  // seconds
    engine::Handle<PopupSpawner> _popupCreepy;
    engine::Handle<PopupSpawner> _popupGhost;
    engine::Handle<PopupSpawner> _popupTerrifying;
    engine::Handle<EnvironmentHalloweenGhost> _environmentHalloweenGhost;

    // Commands
    void OnHandTap(std::function<void()> callback);  // closes the trick bubble; no caller in the episode

protected:
    void OnEnable() override;  // the door's and the hand's events
    void OnDisable() override;
    void OnEnvironmentAction() override;

private:
    void GhostBooed();
    void LightsOn();
    void DoorOpened();
    void HandFirstTap();
    void Grabbed();

    std::vector<engine::Subscription> listeners;
};
