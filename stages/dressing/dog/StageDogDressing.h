#pragma once
// The dog's dressing: the dog's small book slides in and opens (its cover leaf turns over), then its
// next button and a swipe-hand hint show. In the park a speech bubble comes first. The dog clothes
// manager in the book shows the chosen dog's pages and makes the stage passable at two worn pieces.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "levelflow/level/StageBase.h"

class PopupController;
class SortingGroup;

class StageDogDressing final : public StageBase {
public:
    static constexpr float BookOpenDelay = 0.5f;  // unscaled seconds: activation (or the bubble's close) to the book
    static constexpr float BookSlideX = 2.0f;     // local x of the book once it has slid in
    static constexpr float BookSlideSeconds = 0.3f;
    static constexpr float PageTurnSeconds = 0.8f;
    static constexpr float CoverSwapAt = 0.4f;  // into the turn: the covers give way to the page

    // Scene wiring
    engine::Handle<engine::Node> _nextButton;
    engine::Handle<PopupController> _popupController;
    float _popupAppearDelay = 0.5f;  // unscaled seconds
    float _popupDisappearDelay = 0.5f;
    engine::Handle<engine::Node> _wardrobeBook;
    engine::Handle<engine::Node> _pageRotator;
    engine::Handle<engine::Node> _rotatorBack;
    engine::Handle<engine::Node> _rotatedPage;
    engine::Handle<engine::Node> _tutorialHand;  // the swipe-hand hint
    engine::Handle<engine::Node> _covers;
    std::vector<engine::Handle<SortingGroup>> _sortingGroups;  // destroyed once the book is open

    // Queries
    bool IsBookAligned() const { return _isBookAligned; }

    // StageBase
    void ActivateStage() override;
    void DeactivateStage() override;  // also hides its next button and stops its book taking presses

protected:
    void OnEnable() override;  // the swipe-hand hint hidden; hidden again at each dog piece placed
    void OnDisable() override;

private:
    void OpenBook();

    engine::Tween _swipeHintTween;  // never armed: the book has no press hint timer
    bool _isBookAligned = false;
    engine::Subscription clothPlaced;
};
