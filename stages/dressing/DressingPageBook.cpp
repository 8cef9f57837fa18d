/*
 * Runs a wardrobe book from its slide-in to its page turns. OpenBook places it and waits,
 * AlignAndOpen slides it to rest, and the end of the slide makes the first forward turn. Later
 * turns come from swipes. Turn picks the pages and gives them to the inherited TurnPage, whose
 * callbacks change the spine at the half turn and move the index at the end. Until then the index
 * still means the old spread, so each callback works out the new one from the direction.
 */
#include "stages/dressing/DressingPageBook.h"

#include <cstdlib>

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/tween/CallAfter.h"
#include "engine/tween/Tween.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/InputManager.h"
#include "levelflow/level/LevelManager.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

void DressingPageBook::OnEnable() {
    drag = TulvoSDK::InputManager::OnDrag.Subscribe(engine::Bind(this, &DressingPageBook::OnDrag));
}

void DressingPageBook::OnDisable() { drag = {}; }

// Going back from index 0 gives -1, and with three spreads |-1| mod 3 is 1. With two or more
// spreads, neighbouring indices give different spreads, so a turn does not land on the one it
// left.
const DressingPageBook::WardrobeClass* DressingPageBook::Spread(int k) const {
    if (Wardrobes.empty()) return nullptr;
    return &Wardrobes[static_cast<size_t>(std::abs(k)) % Wardrobes.size()];
}

void DressingPageBook::OpenBook() {
    if (Node* base = _bookBase.Get()) {
        base->SetActive(true);
        if (_bookInitialPos) base->SetPosition(_bookInitialPos->Position());
    }
    Tween::DelayedCall(AlignDelay, engine::Bind(this, &DressingPageBook::AlignAndOpen));
}

// Reached 0.5 s after OpenBook. The slide then ends at 1.0 s and the complete button appears at
// 1.5 s, counted from OpenBook.
void DressingPageBook::AlignAndOpen() {
    engine::CallAfter(
        *this, NextButtonDelay,
        [](DressingPageBook& self) {
            if (self._nextButton) self._nextButton->SetActive(true);
        },
        true);
    Node* base = _bookBase.Get();
    if (!base) {
        TurnPageNext();
        return;
    }
    // Without a target the book tweens to where it already is, which still leads to the first turn
    // on completion.
    glm::vec3 to = _bookTargetPos ? _bookTargetPos->Position() : base->Position();
    Tween::MoveTo(base, to, SlideSeconds)
        .SetEase(engine::Ease::OutBack)
        .OnComplete(engine::Bind(this, &DressingPageBook::TurnPageNext));
}

void DressingPageBook::OnDrag(glm::vec2 d) {
    auto* level = LevelManager::Instance();
    // A drag during a turn or while the hand is busy is dropped, not queued.
    if (IsRotating() || (level && level->IsHandBusy) || !CanTurn()) return;
    auto* config = TulvoSDK::GameConfig::Instance();
    float required =
        config ? config->Game.DressingStage.RequiredSwipeToRotate : DressingStageVars{}.RequiredSwipeToRotate;
    // Dragging right goes back and dragging left goes on. With a threshold of 100, a drag of
    // exactly 100 does nothing.
    if (d.x > required) {
        OnSwipeAccepted();
        TurnPageBack();
    } else if (d.x < -required) {
        OnSwipeAccepted();
        TurnPageNext();
    }
}

void DressingPageBook::TurnPageNext() { Turn(true); }
void DressingPageBook::TurnPageBack() { Turn(false); }

void DressingPageBook::Turn(bool isNext) {
    // This check also guarantees that both Spread calls below return a spread, as they are
    // dereferenced without a test.
    if (!CanTurn()) {
        engine::Log::Error("[" + GetNode()->Name() + "] needs at least two spreads to turn a page; it has " +
                           std::to_string(Wardrobes.size()));
        return;
    }
    const WardrobeClass* now = Spread(_wardrobeIndex);
    const WardrobeClass* then = Spread(_wardrobeIndex + (isNext ? 1 : -1));
    float showAfter = PageShowSeconds();
    if (showAfter <= 0) {
        PageStartingToRotate(isNext);
    } else {
        Tween::DelayedCall(showAfter, engine::Bind(this, &DressingPageBook::PageStartingToRotate, isNext));
    }
    // Going forward, the right page lifts and the next spread's left page is its reverse side,
    // while the old left page is handed over for closing. Going back mirrors this.
    Node* currentFront = (isNext ? now->RightPage : now->LeftPage).Get();
    Node* nextFront = (isNext ? then->LeftPage : then->RightPage).Get();
    Node* toClose = (isNext ? now->LeftPage : now->RightPage).Get();
    TurnPage(isNext, currentFront, nextFront, engine::Bind(this, &DressingPageBook::OnPageHalfRotated, isNext),
             engine::Bind(this, &DressingPageBook::OnPageRotated, isNext), toClose);
}

void DressingPageBook::PageStartingToRotate(bool isNext) {
    const WardrobeClass* then = Spread(_wardrobeIndex + (isNext ? 1 : -1));
    if (!then) return;
    if (Node* page = (isNext ? then->RightPage : then->LeftPage).Get()) page->SetActive(true);
}

void DressingPageBook::OnPageHalfRotated(bool isNext) {
    if (Node* cover = _coverPage.Get()) cover->SetActive(false);
    const WardrobeClass* then = Spread(_wardrobeIndex + (isNext ? 1 : -1));
    if (auto* mid = _midSprite.Get(); mid && then && then->midPart) mid->SetSprite(then->midPart);
}

// The index moves only here. Moving it earlier would make the delayed page show and the half-turn
// callback pick a spread one too far.
void DressingPageBook::OnPageRotated(bool isNext) {
    if (Node* left = _leftPageParent.Get()) left->SetActive(true);
    _wardrobeIndex += isNext ? 1 : -1;
}
