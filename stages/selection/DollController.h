#pragma once
// One of the three dolls of the doll selection, standing on a rolled paper background. A tap starts the
// game when it is not playing yet and sends the right hand to tap her; at the hand's hold she is chosen
// (StageDollSelection::OnDollSelected), slides to the middle and waits for a downward swipe that pulls
// the paper away; then her three speech bubbles play and the stage completes while she moves to the
// dressing place.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/Outline.h"
#include "levelflow/level/StageEvents.h"
#include "stages/selection/DollBase.h"

class PopupController;
class SortingGroup;

class DollController final : public DollBase {
public:
    static inline engine::Event<>& OnBackgroundPull =
        StageEvents::OnBackgroundPull;  // she has reached the middle; the paper can be pulled

    static constexpr int MiddleSortingOrder = 4;  // her picture's order once in the middle
    static constexpr float OriginMoveSeconds = 0.1f;

    // Scene wiring
    engine::Handle<SortingGroup> _sortingGroup;          // on while she stands among the candidates
    engine::Handle<engine::Animator> _rollAnimator;      // the paper background's pull
    engine::Handle<engine::Animator> _rollHandAnimator;  // the hand that pulls the paper; hidden until then
    engine::Handle<engine::SpriteRenderer> _selfMesh;    // the paper background's picture
    std::vector<engine::Handle<PopupController>> _popupControllers;
    engine::Handle<engine::Outline> _outlineEffect;
    engine::Handle<engine::Node> TutorialHandPos;  // where the tap hint taps her

    // Commands
    void InitDoll(int index);          // pictures of Assets.Dolls[index] (checked)
    void BackgroundPulled() override;  // starts the bubbles
    void Selected();                   // the hand's hold on her: she is the chosen one

    // Queries
    bool IsSelected() const { return _isSelected; }
    bool IsPulled() const { return _isPulled; }
    bool IsTapped() const { return tapped; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& data) override;

private:
    void OnDrag(glm::vec2 drag);
    void PlayBubble(size_t index);
    void AfterBubbles();

    bool _isSelected = false;
    bool _isPulled = false;
    bool tapped = false;
    std::vector<engine::Subscription> listeners;
};
