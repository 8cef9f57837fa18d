#pragma once
// The full-screen overlay of the interface and its two effects: a fade that hides a scene change (the
// caller's callback runs while the screen is covered) and a camera flash with its sound. Start them
// through the static events or, for a transition with callbacks, by calling Transition directly.
// Only the overlay's alpha changes; its colour is the image's own. Times are game time.
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/graphics/Image.h"
#include "framework/config/GameVariablesEditor.h"
#include "framework/core/SceneSingleton.h"

class TransitionController final : public TulvoSDK::SceneSingleton<TransitionController> {
public:
    // Events
    static inline engine::Event<> OnTransitionStarted;  // raise it: a transition without callbacks
    static inline engine::Event<> OnFlash;              // raise it: the flash
    static inline engine::Event<> OnFlashAppeared;      // the overlay is at its peak, in both effects

    // Scene wiring
    engine::Handle<engine::Image> _transitionImage;  // hidden while no effect runs

    // Settings (Game.Transitions and Game.Flash; the records' defaults without the asset)
    const TransitionVars& transitionVars() const;
    const FlashVars& flashVars() const;

    // Effects: each starts from alpha 0 at once, also while another is still fading. An effect cut
    // short this way runs the callbacks it still owed first, so its caller never waits for ever.
    void Transition(std::function<void()> callback, std::function<void()> fullCallback);
    void Flash();

    // Queries
    bool IsPlaying() const { return effect.IsActive(); }

protected:
    void OnEnable() override;   // listens to OnTransitionStarted and OnFlash
    void OnDisable() override;  // stops listening; a running effect ends with its callbacks

private:
    struct Pending {
        std::function<void()> atPeak;
        std::function<void()> atEnd;
    };
    void Play(const DefaultTweenFloat& fadeIn, const DefaultTweenDelay& fadeOut, Pending callbacks);
    void FinishInterrupted();  // the running effect's owed callbacks, now
    void RunOwed(const std::shared_ptr<Pending>& owed);
    void SetOverlayAlpha(float alpha);
    void HideOverlay();

    engine::Sequence effect;
    std::shared_ptr<Pending> pending;  // callbacks of the running effect not yet run
    engine::Subscription transitionStarted;
    engine::Subscription flash;
};
