#pragma once
// The amusement park's photo cutouts (its third sub-stage): the player's doll becomes the girl, and
// she and the boy walk behind board 0 and show only through its openings (sprite masks, 0.25 s after
// the walks start). A leftward swipe past Game.DressingStage.RequiredSwipeToRotate changes the board:
// the figures step aside, the shown board leaves, the next slides in, the figures take their places
// and the board's bubbles play. After the third board's bubbles (_activeCutout 2) the park's next
// button follows once; later swipes keep cycling the boards.
//
// Swipes count from the end of board 0's bubbles and one change at a time, so the boards always
// arrive in order and the next button is never skipped.
#include <functional>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "environments/DollMover.h"

class AmusementParkCutout;
class EnvironmentBase;

class AmusementParkCutoutStage final : public engine::Behaviour {
public:
    static constexpr float WalkInDelay = 1;    // seconds after enable
    static constexpr float MaskDelay = 0.25f;  // seconds after the walks start
    static constexpr float StepAsideSeconds = 0.15f;
    static constexpr float BoardSlideSeconds = 0.45f;
    static constexpr float TakePlaceSeconds = 0.2f;
    static constexpr int CompleteAtCutout = 2;

    // Template data
    std::vector<engine::Handle<AmusementParkCutout>> _amusementParkCutouts;
    engine::Handle<engine::Node> _startPos;
    engine::Handle<engine::Node> _targetPos;
    engine::Handle<engine::Node> _endPos;
    engine::Handle<engine::Node> _boy;
    engine::Handle<engine::Node> _girl;
    engine::Handle<DollMover> _boyMover;
    engine::Handle<DollMover> _girlMover;
    engine::Handle<engine::Node> _boyInitialPos;
    engine::Handle<engine::Node> _girlInitialPos;
    engine::Handle<engine::Node> _boySprite;   // every sprite below is masked once the walk has begun
    engine::Handle<engine::Node> _girlSprite;  // (the doll, under _girl, too)
    engine::Handle<engine::Node> _hintBase;
    engine::Handle<EnvironmentBase> _environment;  // whose next button ends the park

    // Commands
    void OnDrag(glm::vec2 drag);  // movement since the press, screen pixels
    void ChangeCutout(int change);

    // Queries
    int ActiveCutout() const { return _activeCutout; }
    int ShownIndex() const;
    bool IsChanging() const { return _isChanging; }
    bool IsCompleteOpened() const { return _isCompleteOpened; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFirstCutoutActive();
    void SetDollPositions();
    void AfterBubbles();
    void MaskFigures();
    AmusementParkCutout* Cutout(int index) const;
    void SetHint(bool shown);
    static void MoveAndTurn(engine::Node* figure, engine::Node* target, float seconds, engine::Object* owner,
                            std::function<void()> turned = {});
    static float SwipeThreshold();

    int _activeCutout = 0;
    bool _isCompleteOpened = false;
    bool _isChanging = true;  // until board 0's bubbles have closed
    engine::Tween walkIn;
    engine::Tween mask;
    engine::Subscription drag;
};
