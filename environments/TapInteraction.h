#pragma once
// Base of every tappable environment prop (a glass, a door, a phone, a gift box): disarmed when enabled
// (collider off, hint hand hidden), it arms itself when the episode starts
// (EnvironmentBase::OnEnvironmentActions) unless IsConnected, in which case its environment or a
// TapInteractionZone calls ActivateInteraction when its turn comes. A tap gives the InteractionTap
// haptic and, unless IsClosingManual, disarms the prop; with HasSecondTap it re-arms once, ReOpenDelay
// seconds later, with IsSecondTap set. The base completes nothing: subclasses add what a tap does by
// overriding OnPointerDown (the tap hook) and calling the base first. Subclasses that override
// OnEnable/OnDisable call the base's too.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

class TapInteraction : public engine::Behaviour {
public:
    // Events (raised by subclasses, the pub's bottles: a pour starts / the bottle is back)
    static inline engine::Event<> OnInteractionStarted;
    static inline engine::Event<> OnInteractionDone;

    static constexpr float BackgroundDelay = 0.2f;  // seconds after enable before the background piece is taken

    // Template data
    engine::Handle<engine::Node> TutorialHand;  // optional hint hand, shown while armed
    engine::Handle<engine::Collider> SelfCollider;
    bool IsConnected = false;   // not armed by the episode start; its environment arms it
    bool HasSecondTap = false;  // re-arms once after a tap; cleared when it does
    bool IsPopup = false;       // arming plays PopUp
    bool IsClosingManual = false;
    bool HasBackground = false;                               // takes a pooled BackType piece
    engine::Handle<engine::SpriteRenderer> BackgroundSprite;  // where the piece goes, and its picture
    float ReOpenDelay = 1;                                    // seconds

    // State
    bool IsSecondTap = false;                      // set when the prop has re-armed for its second tap
    engine::Handle<engine::Node> _connectedPiece;  // the background piece taken from the pool

    // Queries
    bool IsArmed() const { return SelfCollider && SelfCollider->Enabled(); }

    // Commands
    virtual void ActivateInteraction();  // PopUp when IsPopup, collider on, hint hand shown
    void DeactivateInteraction();        // collider off, hint hand hidden
    void ActivateCollider();
    void DeactivateCollider();
    void PopUp();         // Game.Interactables: up to ScaleUpTween.Strength, hold StayDuration, back to 1
    void CancelReOpen();  // a pending HasSecondTap re-arm is dropped, and the second tap with it

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& data) override;  // the tap hook

private:
    void TakeBackground();

    engine::Tween reopen;
    engine::Tween background;
    engine::Subscription actions;
};
