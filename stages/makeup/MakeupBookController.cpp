/*
 * Animates one turn of the leaf, forwards or back, through a single routine. The rest poses of
 * both pages are stored, the pages are hung on the leaf, and the leaf rotates by 180 degrees. At
 * half time the old page goes home hidden; at the end the next page goes home, the leaf is hidden
 * and the callback runs.
 */
#include "stages/makeup/MakeupBookController.h"

#include "engine/tween/CallAfter.h"
#include "engine/tween/Tween.h"
#include "stages/makeup/MakeupServices.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

MakeupBookController::Rest MakeupBookController::Remember(Node* page) {
    Rest rest;
    if (!page) return rest;
    rest.node = page;
    rest.parent = page->Parent();
    rest.position = page->LocalPosition();
    rest.rotation = page->LocalRotation();
    return rest;
}

// A page comes home at its own rest pose, not where the leaf happened to carry it, so it shows in place
// the next time its pair opens.
void MakeupBookController::PutBack(const Rest& rest) {
    Node* page = rest.node.Get();
    if (!page) return;
    // The stored pose is local to the stored parent, so the parent has to be set first.
    page->SetParent(rest.parent.Get(), false);
    page->SetLocalPosition(rest.position);
    page->SetLocalRotation(rest.rotation);
}

void MakeupBookController::TurnPage(Node* currentRight, Node* nextLeft, std::function<void()> callback,
                                    std::function<void()> halfCallback) {
    MakeupServices::Haptic(eHaptics::PageTurn);
    MakeupServices::Sound(eSFXTypes::PageTurn);
    Turn(true, currentRight, nextLeft, std::move(callback), std::move(halfCallback));
}

void MakeupBookController::TurnPageBack(Node* currentLeft, Node* nextRight, std::function<void()> callback,
                                        std::function<void()> halfCallback) {
    MakeupServices::Haptic(eHaptics::PageTurn);
    Turn(false, currentLeft, nextRight, std::move(callback), std::move(halfCallback));
}

void MakeupBookController::Turn(bool forward, Node* current, Node* next, std::function<void()> callback,
                                std::function<void()> halfCallback) {
    Node* pivot = _pagePivot.Get();
    const DefaultTween& rotation = MakeupServices::Vars().PageRotationTween;
    glm::vec3 from = forward ? glm::vec3(0) : glm::vec3(0, 180, 0);
    glm::vec3 to = forward ? glm::vec3(0, 180, 0) : glm::vec3(0);
    // Both poses are read before any reparenting; read later, they would describe the leaf, and
    // PutBack would restore the wrong place.
    Rest currentRest = Remember(current);
    Rest nextRest = Remember(next);
    if (pivot) {
        pivot->SetLocalEulerAngles(from);
        pivot->SetActive(true);
    }
    if (next) next->SetActive(true);
    // Keeps its world pose, so the pivot must already stand at its start angle here or the page
    // would be attached askew.
    if (current && _frontPage) current->SetParent(_frontPage.Get(), true);
    if (next && _backPage) {
        next->SetParent(_backPage.Get(), false);
        next->SetLocalPosition(glm::vec3(0));
        // On a forward turn the leaf ends at 180 degrees, and the page's own 180 brings the sum to
        // 360, so it reads the right way round on landing. Turning back ends at 0 and needs no
        // correction.
        next->SetLocalEulerAngles(forward ? glm::vec3(0, 180, 0) : glm::vec3(0));
    }

    Handle<MakeupBookController> self(this);
    // Set by time, not by angle: a 0.6 s turn swaps the pages after 0.3 s whatever the ease.
    engine::CallAfter(
        *this, rotation.Duration / 2,
        [currentRest, nextRest, halfCallback](MakeupBookController& self) {
            if (halfCallback) halfCallback();
            PutBack(currentRest);
            if (Node* page = currentRest.node.Get()) page->SetActive(false);
            if (Node* page = nextRest.node.Get(); page && self._frontPage) page->SetParent(self._frontPage.Get(), true);
        },
        true);

    // The page is home before the callback runs, so the callback finds it under its own parent.
    auto finish = [self, nextRest, callback] {
        if (!self) return;
        PutBack(nextRest);
        if (self->_pagePivot) self->_pagePivot->SetActive(false);
        if (callback) callback();
    };
    // Without a pivot nothing rotates, but the callback still comes after the same time.
    if (!pivot) {
        Tween::DelayedCall(rotation.Duration, finish, true).SetTarget(this);
        return;
    }
    Tween turn =
        Tween::LocalRotateTo(pivot, to, rotation.Duration, engine::RotateMode::FastBeyond360).OnComplete(finish);
    if (forward) turn.SetEase(rotation.Ease);  // the turn back keeps the tween engine's default ease
}
