#pragma once
// The pub: after the opening bubbles the shelf of bottles opens; each tapped bottle pours a layer into
// the glass; the full glass is tapped to shake the layers into one colour, a straw is tapped into it,
// the glass moves to the doll and drains; after the closing bubbles the phone's notification arrives,
// and the sent message brings the next button. The props arm one another through their static events;
// this script starts the shelf, releases the focus, plays the closing bubbles and ends the episode.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "environments/EnvironmentBase.h"

class PopupSpawner;
class TapInteraction;
struct PubVars;

class EnvironmentPub final : public EnvironmentBase {
public:
    static inline engine::Event<> OnBottleZoneInteractionReady;  // the opening bubbles have closed

    static constexpr float AfterDrinkDelay = 0.5f;     // seconds from the drained glass to the closing bubbles
    static constexpr float FocusReleaseFactor = 0.5f;  // x DelayToCompleteButton after the straw sits

    // Template data
    engine::Handle<engine::Node> BottleTargetPos;        // the pose a pouring bottle takes over the glass
    engine::Handle<engine::Node> PipeTargetPos;          // where the straw goes (it becomes its child)
    engine::Handle<PopupSpawner> _popupSpawner;          // opening bubbles
    engine::Handle<PopupSpawner> _afterDrink;            // closing bubbles
    engine::Handle<TapInteraction> _messageInteraction;  // the phone's notification

    static const PubVars* Vars();  // GameConfig.Environments.Pub
    static PubVars Settings();     // a copy of Vars(), the defaults without a configuration

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnEnvironmentAction() override;

private:
    void OnPipeMoved();
    void OnDrinked();

    std::vector<engine::Subscription> listeners;
    std::vector<engine::Tween> pending;  // delayed steps, killed with the environment
};
