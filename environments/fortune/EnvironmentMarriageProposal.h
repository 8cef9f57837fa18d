#pragma once
// The proposal: after the first bubbles James kneels (1 s after they close), the camera zooms on the
// two and the proposal bubbles play; when they close the ring grows in, the answer's bubbles follow
// 1 s later and fireworks with the popping words 3.5 s later, whether or not the answer still talks.
// When the answer has closed the view returns, the ring jumps onto her hand, and after _fireworkDelay
// James steps up for the kiss; hearts and the next button follow his arrival.
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "environments/EnvironmentBase.h"
#include "framework/motion/DefaultTween.h"

class DogWof;
class PopupSpawner;

class EnvironmentMarriageProposal final : public EnvironmentBase {
public:
    static constexpr float KneelDelay = 1;         // seconds from the first bubbles' close to James's start
    static constexpr float ProposalDelay = 0.5f;   // seconds from his kneel to the proposal bubbles
    static constexpr float AnswerDelay = 1;        // seconds from the ring to the answer's bubbles
    static constexpr float FireworksDelay = 3.5f;  // seconds from the ring to the fireworks
    static constexpr float RingJumpSeconds = 0.75f;

    // Template data
    engine::Handle<PopupSpawner> _beforeFireworks;
    engine::Handle<PopupSpawner> _proposal;
    engine::Handle<PopupSpawner> _proposalSecondPhase;
    engine::Handle<engine::Node> _ring;  // hidden until it grows in
    engine::Handle<engine::Node> _ringTargetPos;
    engine::Handle<engine::ParticleSystem> _fireworks;
    engine::Handle<engine::ParticleSystem> _hearts;
    float _fireworkDelay = 0.5f;  // seconds from the ring's jump to James's kiss walk
    engine::Handle<engine::Node> _james;
    engine::Handle<engine::Node> _jamesKneelPos;  // world poses
    engine::Handle<engine::Node> _jamesKissPos;
    DefaultTween _jamesMoveTween{1, engine::Ease::InOutSine};
    engine::Handle<DogWof> _yesTexts;
    engine::Handle<engine::Node> _zoomPos;

protected:
    void OnEnvironmentAction() override;

private:
    void MoveJames(engine::Node* pose, std::function<void()> arrived);
    void Kneeled();
    void Proposed();
    void Answered();
};
