#pragma once
// The in-world next button of a stage: a sprite with a collider, tapped in the scene. Closed (collider
// off, closed colour) after every enable; opened by LevelManager::OnStageReadyToPass (unless its owner
// opens it) and dimmed while input is locked. A tap completes the stage, or, with a star icon, flies
// the level reward stars, runs the level-end capture and then completes the level's last stage.
// Once a tap has started a completion, the button takes no further tap and does not reopen until it is
// shown again (re-enabled), so one button never completes two stages.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/ui/graphics/Text.h"

class NextStageButton : public engine::Behaviour {
public:
    static constexpr float DimmedAlpha = 0.45f;       // while input is locked
    static constexpr float CaptureDelay = 1.0f;       // game seconds from the stars' arrival to Capture
    static constexpr float AfterCaptureDelay = 1.0f;  // game seconds, then the unscaled wait below
    static constexpr float CompleteDelay = 0.75f;     // unscaled seconds
    static constexpr const char* ShengliPrefix = "奖励 : ";

    // Events
    static inline engine::Event<>
        OnCaptureClick;  // the level-end capture has started: hide what must not be in the picture

    // Scene wiring
    engine::Handle<engine::Collider> _boxCollider;           // takes the taps; on while the button is open
    engine::Handle<engine::SpriteRenderer> _spriteRenderer;  // the node's own when not wired
    bool _manualEvent = false;                               // a tap only hides the button; no reward text
    bool _triggerManual = false;                             // not opened by OnStageReadyToPass: the owner opens it
    engine::Handle<engine::Node> _spriteIcon;  // star icon: a tap flies the level reward from it and captures the level
    engine::Handle<engine::Text> _rewardAmount;
    bool _hasSecond = false;  // a second place is still to come: the first tap completes only the first
    engine::Handle<engine::Node> _withReward;          // look without a second place
    engine::Handle<engine::Node> _shenglitongguan;     // victory banner
    engine::Handle<engine::Node> _withoutReward;       // look with a second place
    engine::Handle<engine::Collider> _secondCollider;  // extra tap area while _hasSecond, on the button's own node
    bool _isSetPos = false;                            // placed at enable by a ray through the interface's TestPos
    bool showShengli = false;                          // victory look: banner and prefixed reward text

    // Queries
    bool IsAuto() const { return !_manualEvent; }
    bool IsOpen() const;  // the collider takes taps
    bool HasBeenTapped() const { return _tapped; }

    // Commands
    void SetButtonSprites();
    void CloseButton();
    void ButtonReady();    // ignored once a tap has started a completion
    void LevelComplete();  // closes, then flies Game.LevelRewardAmount stars from the icon
    void AfterStars();     // starts the level-end capture on this object

    // The press on the collider: OnMouseDownApproved unless input is locked or a tap was taken
    void OnPointerDown(engine::PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnMouseDownApproved();

    void OnInputStateChanged(bool locked);
    void MarkTapped() { _tapped = true; }

private:
    static engine::Routine CaptureRoutine(engine::Handle<NextStageButton> self);
    void PlaceByRay();
    void TintTo(float alpha);

    bool _tapped = false;  // a tap has started a completion since the last enable
    engine::Subscription readyToPass;
    engine::Subscription inputStateChanged;
};
