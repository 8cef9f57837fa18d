/*
 * Turns one sheet of the book by moving two page faces into sorting groups and rotating a shared
 * pivot from one rest pose to the other. TurnPage sets up the sheet and starts both the rotation
 * and a timer; HalfStep swaps the visible face in the middle, and EndStep returns the second face
 * and closes the covered page. A Turn record carries the faces, their old parents and the
 * callbacks between these steps. _isRotating stays set a little beyond the end, and callers test
 * it before they start another turn.
 */
#include "stages/nails/NailSalonBook.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/tween/CallAfter.h"
#include "framework/audio/HapticManager.h"
#include "framework/audio/SoundManager.h"
#include "framework/config/GameConfig.h"
#include "stages/dressing/SortingGroup.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

namespace {

DefaultTween PageTween() {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? config->Game.MakeupStage.PageRotationTween : DefaultTween{};
}

// A sorting group lifts the sprites below it when it is enabled; re-enabling it takes in the faces that
// just moved in and gives back the orders of the ones that left.
void Regroup(SortingGroup* group, const std::function<void()>& change) {
    // Only a group that was enabled is switched off and on again; with a disabled or missing group
    // the change simply runs.
    bool wasEnabled = group && group->Enabled();
    if (wasEnabled) group->SetEnabled(false);
    change();
    if (wasEnabled) group->SetEnabled(true);
}

// Brings each angle into the range from 0 up to but not including 360: -90 becomes 270 and 360
// becomes 0.
glm::vec3 Positive(glm::vec3 degrees) {
    for (int i = 0; i < 3; ++i) {
        while (degrees[i] < 0) degrees[i] += 360;
        while (degrees[i] >= 360) degrees[i] -= 360;
    }
    return degrees;
}

}  // namespace

float NailSalonBook::TurnDuration() const { return PageTween().Duration; }

void NailSalonBook::TurnPage(bool isNext, Node* currentFront, Node* nextFront, std::function<void()> halfCallback,
                             std::function<void()> fullCallback, Node* currentToClose) {
    Node* pivot = _rotatorPivot.Get();
    Node* from = (isNext ? _startingRightTransform : _startingLeftTransform).Get();
    Node* to = (isNext ? _startingLeftTransform : _startingRightTransform).Get();
    // Checked before anything is changed, so a refused turn moves no face and runs neither
    // callback.
    if (!pivot || !from || !to || !currentFront || !nextFront || !currentToClose) {
        engine::Log::Error("[NailSalonBook] " + GetNode()->Name() +
                           ": a page turn needs the pivot, both rest poses, both faces and the page to close");
        return;
    }
    _isRotating = true;
    Turn turn;
    turn.isNext = isNext;
    turn.currentFront = currentFront;
    turn.nextFront = nextFront;
    turn.currentToClose = currentToClose;
    // The parents must be read before place() moves the faces, as Home later uses them to put the
    // faces back.
    turn.currentParent = currentFront->Parent();
    turn.nextParent = nextFront->Parent();
    turn.halfCallback = std::move(halfCallback);
    turn.fullCallback = std::move(fullCallback);

    if (auto* haptics = HapticManager::Instance()) haptics->PlayHaptic(eHaptics::PageTurn);
    if (auto* sounds = SoundManager::Instance()) sounds->PlaySound(eSFXTypes::PageTurn);

    // The pivot is still where the last turn left it, so it is set to the starting pose before it
    // becomes visible.
    pivot->SetRotation(from->Rotation());
    pivot->SetActive(true);

    // Going forward, the current face sits in the next-front group and the new face in the
    // back-front group; going back, they change places. SetOrders below follows the same choice,
    // so the current face starts in front.
    SortingGroup* showing = (isNext ? _nextFrontSortingGroup : _backFrontSortingGroup).Get();
    SortingGroup* other = (isNext ? _backFrontSortingGroup : _nextFrontSortingGroup).Get();
    auto place = [](Node* face, SortingGroup* group) {
        Regroup(group, [&] {
            if (group) face->SetParent(group->GetNode(), false);
            face->SetLocalPosition(glm::vec3(0));
            face->SetLocalRotation(glm::quat(1, 0, 0, 0));
        });
    };
    place(currentFront, showing);
    place(nextFront, other);
    if (isNext)
        SetOrders(FrontOrder, BackOrder);
    else
        SetOrders(BackOrder, FrontOrder);

    float duration = PageTween().Duration;
    // The pivot ends exactly on the other rest pose; the shortest way round keeps the swing under 180 degrees.
    Tween::LocalRotateTo(pivot, Positive(to->LocalEulerAngles()), duration, engine::RotateMode::Fast)
        .SetEase(PageTween().Ease)
        .OnComplete(engine::Bind(this, &NailSalonBook::EndStep, turn));
    // The middle is taken by time, not by angle: a turn of 0.8 s swaps its faces after 0.4 s.
    Tween::DelayedCall(0.5f * duration, engine::Bind(this, &NailSalonBook::HalfStep, turn), true);
}

void NailSalonBook::SetOrders(int nextGroup, int backGroup) {
    if (auto* g = _nextFrontSortingGroup.Get()) g->SetSortingOrder(nextGroup);
    if (auto* g = _backFrontSortingGroup.Get()) g->SetSortingOrder(backGroup);
}

// Reverses the orders set at the start, then sends the current face home and hides it. The new
// face is switched on only now, so one that starts hidden stays hidden through the first half.
void NailSalonBook::HalfStep(const Turn& turn) {
    if (turn.isNext)
        SetOrders(BackOrder, FrontOrder);
    else
        SetOrders(FrontOrder, BackOrder);
    if (Node* face = turn.currentFront.Get()) {
        Home(face, turn.currentParent.Get());
        face->SetActive(false);
    }
    if (Node* face = turn.nextFront.Get()) face->SetActive(true);
    if (turn.halfCallback) turn.halfCallback();
}

void NailSalonBook::EndStep(const Turn& turn) {
    // The face leaves before the pivot is switched off, since a face still below the pivot would
    // vanish with it.
    if (Node* face = turn.nextFront.Get()) Home(face, turn.nextParent.Get());
    // Runs while IsRotating is still true, so the salon has its new page index before another drag
    // is accepted.
    if (turn.fullCallback) turn.fullCallback();
    if (Node* pivot = _rotatorPivot.Get()) pivot->SetActive(false);
    if (Node* page = turn.currentToClose.Get()) page->SetActive(false);
    engine::CallAfter(
        *this, ReleaseDelay, [](NailSalonBook& self) { self._isRotating = false; }, true);
}

void NailSalonBook::Home(Node* face, Node* parent) {
    // The group is found through the face's present parent, so this must come before SetParent.
    SortingGroup* group = face->Parent() ? face->Parent()->GetComponent<SortingGroup>() : nullptr;
    Regroup(group, [&] {
        face->SetParent(parent, false);
        face->SetLocalPosition(glm::vec3(0));
        face->SetLocalRotation(glm::quat(1, 0, 0, 0));
    });
}
