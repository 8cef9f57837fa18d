#pragma once
// Turns one page of a two-page book: the pivot swings from one side of the spine to the other, the
// showing face is swapped for the next page's face at half time, and the caller is told at half time
// and at the end. The book keeps no pages and no page counter: the caller passes the faces, the page
// to hide at the end and its callbacks, and keeps its own spread index. Every turn takes
// Game.MakeupStage.PageRotationTween; the half step and the release of IsRotating are unscaled delayed
// calls. Callers test IsRotating (and their own conditions) before asking for a turn.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"

class SortingGroup;

class NailSalonBook : public engine::Behaviour {
public:
    static constexpr int FrontOrder = 55;  // the face that is showing on the turning page
    static constexpr int BackOrder = 45;
    static constexpr float ReleaseDelay = 0.15f;  // unscaled seconds after the end until IsRotating clears

    // Scene wiring
    engine::Handle<engine::Node> _rotatorPivot;            // carries the turning page; shown only during a turn
    engine::Handle<engine::Node> _startingRightTransform;  // rest pose right of the spine (shares the pivot's parent)
    engine::Handle<engine::Node> _startingLeftTransform;   // rest pose left of the spine
    engine::Handle<SortingGroup> _nextFrontSortingGroup;   // holder of one face of the turning page
    engine::Handle<SortingGroup> _backFrontSortingGroup;   // holder of the other face

    // Queries
    bool IsRotating() const { return _isRotating; }  // from the start of a turn until 0.15 s after its end
    void SetIsRotating(bool value) { _isRotating = value; }
    float TurnDuration() const;  // D, seconds

    // Starts one turn and returns at once. isNext swings right to left. currentFront is the face showing
    // on the turning page, nextFront the face it shows after half time, currentToClose the page the
    // turned page comes to cover (hidden at the end; a turn without it is refused with a log line).
    // Either callback may be empty.
    void TurnPage(bool isNext, engine::Node* currentFront, engine::Node* nextFront, std::function<void()> halfCallback,
                  std::function<void()> fullCallback, engine::Node* currentToClose);

private:
    struct Turn {
        bool isNext = true;
        engine::Handle<engine::Node> currentFront, nextFront, currentToClose;
        engine::Handle<engine::Node> currentParent, nextParent;
        std::function<void()> halfCallback, fullCallback;
    };
    void SetOrders(int nextGroup, int backGroup);
    void HalfStep(const Turn& turn);
    void EndStep(const Turn& turn);
    static void Home(engine::Node* face, engine::Node* parent);

    bool _isRotating = false;
};
