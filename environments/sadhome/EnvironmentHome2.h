#pragma once
// The sad home, visited twice in one level. Every carry goes to the second place. First visit: after
// bubbles Amy walks in and, unless the paper was pulled already, the swipe-down hint shows; a downward
// drag of Game.DollSelectionStage.RequiredSwipeToPull pulls the background paper (once), and when the
// paper's clip has run a transition covers the scene while the environment completes its own stage
// (an internal completion, which waits out an input lock): the level moves on to its dressing. Second
// visit: 5 s after the dressing's button the closing bubbles play, then the second place's button.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "environments/EnvironmentBase.h"

namespace engine {
class Animator;
}
class DollMover;
class PopupSpawner;

class EnvironmentHome2 final : public EnvironmentBase {
public:
    static constexpr float HintDelay = 1.15f;  // x Game.DollMoveTween.Duration after Amy starts
    static constexpr float SecondBubblesDelay = 5;

    // Template data
    engine::Handle<PopupSpawner> _popupSpawner;
    engine::Handle<PopupSpawner> _afterDressingPopups;
    engine::Handle<DollMover> _amyMover;
    engine::Handle<engine::Node> _amyTargetPos;
    engine::Handle<engine::Animator> _hand;   // the pulling hand, off until the pull
    engine::Handle<engine::Animator> _paper;  // its clip ends in the paper-pull event

    // State
    bool _isPulled = false;

    // Queries
    bool IsWaitingForSwipe() const { return amyCalled && !_isPulled; }  // the first bubbles have closed

protected:
    void OnEnable() override;  // IsMoved; the drag and the paper's event
    void OnDisable() override;
    void OnEnvironmentAction() override;
    void OnEnvironmentStageSecond() override;

private:
    void OnDrag(glm::vec2 drag);
    void OnBackgroundPulled();

    bool amyCalled = false;
    std::vector<engine::Subscription> listeners;
};
