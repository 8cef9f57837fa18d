#pragma once
// The stage-end rewarded claim beside a level's last next button: after a rewarded video
// ("double_mfzs") it pays three times the level reward instead of the normal one and ends the level
// as the next button would (the snapshot, then the stage completion). The claim and the next button
// exclude each other: once either has started the level's end, the other takes nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "levelflow/level/StageEvents.h"

class NextStageButton;

class ClaimRV final : public engine::Behaviour {
public:
    static inline engine::Event<>& OnCaptureClick =
        StageEvents::OnClaimCaptureClick;  // two frames before the snapshot: hide the ad layout

    static constexpr int RewardMultiplier = 3;
    static constexpr float CompleteDelay = 0.75f;  // seconds from the stars' arrival to the stage completion
    static constexpr const char* VideoPlacement = "double_mfzs";

    // Scene wiring
    engine::Handle<engine::Collider> _boxCollider;
    engine::Handle<engine::SpriteRenderer> _spriteRenderer;
    engine::Handle<engine::Node> _spriteIcon;  // the stars start here
    engine::Handle<NextStageButton> _nextStageButton;

    // Queries
    bool IsClaimed() const { return claimed; }

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnVideoPlayed();  // the video's played callback

protected:
    void OnEnable() override;  // open again for a new level

private:
    static engine::Routine CaptureRoutine(engine::Handle<ClaimRV> self);
    void OnStarsArrived();
    bool NextButtonTaken() const;

    bool claimed = false;
    bool videoAsked = false;
};
