/*
 * Runs the dog's dressing as a chain of delayed calls: activation, in the park a speech bubble,
 * then OpenBook, which slides the book in, turns its leaf and shows the controls. Callbacks hold
 * the stage by handle and test it, since it may be gone before they fire. Deactivation leaves the
 * stage object in place but takes away its button and the presses of pieces left on the book.
 */
#include "stages/dressing/dog/StageDogDressing.h"

#include "engine/core/Bind.h"
#include "engine/core/Engine.h"
#include "engine/core/common/Log.h"
#include "levelflow/camera/CameraManager.h"
#include "levelflow/helpers/PopupController.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/SortingGroup.h"
#include "stages/dressing/dog/DogClothPiece.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

namespace {

void Show(const Handle<Node>& node, bool shown) {
    if (Node* n = node.Get()) n->SetActive(shown);
}

}  // namespace

void StageDogDressing::OnEnable() {
    StageBase::OnEnable();
    Show(_tutorialHand, false);
    Handle<StageDogDressing> self(this);
    // The hint returns to hidden at the first placement; it was shown when the book finished
    // opening.
    clothPlaced = LevelManager::OnDogClothPlaced.Subscribe([self](DogClothPiece*) {
        if (self) Show(self->_tutorialHand, false);
    });
}

void StageDogDressing::OnDisable() {
    StageBase::OnDisable();
    clothPlaced = {};
}

void StageDogDressing::ActivateStage() {
    StageBase::ActivateStage();
    if (auto* cameras = CameraManager::Instance())
        cameras->SwitchCamera(CameraManager::eCameras::ClothSelectionCamera, false);
    auto* level = LevelManager::Instance();
    // Without a LevelManager the stage counts as not being in the park, so the book opens without
    // the bubble.
    bool park = level && level->ActiveEnvironmentType == eEnvironments::Park;
    Handle<StageDogDressing> self(this);
    // Shared by three paths: outside the park, in the park with no bubble wired, and after the
    // bubble has closed. It is copied into the later callbacks because they run after this method
    // has returned.
    auto openLater = [self] {
        if (!self) return;
        Tween::DelayedCall(BookOpenDelay, engine::Bind(self, &StageDogDressing::OpenBook), true).SetTarget(self.Get());
    };
    if (!park) {
        openLater();
        return;
    }
    // With both popup delays at 0.5, the bubble comes half a second after activation. Another half
    // second passes between its callback and the close, and openLater then adds its own half
    // second before the book.
    Tween::DelayedCall(
        _popupAppearDelay,
        [self, openLater] {
            if (!self) return;
            PopupController* popup = self->_popupController.Get();
            if (!popup) {
                engine::Log::Warning("[StageDogDressing] no speech bubble in the park: the book opens without it");
                openLater();
                return;
            }
            popup->GetNode()->SetActive(true);
            // The closing delay starts in the bubble's own callback rather than here, so it does
            // not depend on how long the bubble takes to get there.
            popup->ActivatePopup("", [self, openLater] {
                if (!self) return;
                Tween::DelayedCall(
                    self->_popupDisappearDelay,
                    [self, openLater] {
                        if (self && self->_popupController) self->_popupController->ClosePopup(openLater);
                    },
                    true)
                    .SetTarget(self.Get());
            });
        },
        true)
        .SetTarget(this);
}

void StageDogDressing::DeactivateStage() {
    StageBase::DeactivateStage();
    // The stage object stays in view beside the next stage; an open button there would complete that one.
    Show(_nextButton, false);
    // The pieces left on the book lie nearer the camera than the girl's book that opens over it, so
    // they would take her pieces' presses.
    if (Node* book = _wardrobeBook.Get())
        for (auto* piece : book->GetComponentsInChildren<DogClothPiece>(true))
            if (!piece->IsPlaced()) piece->DeactivateCollider();
}

void StageDogDressing::OpenBook() {
    Node* book = _wardrobeBook.Get();
    if (!book) {
        engine::Log::Error("[StageDogDressing] no book: the dog cannot be dressed");
        return;
    }
    // The book must be active before it slides in. The turn is started from the end of the slide,
    // so the two do not overlap.
    book->SetActive(true);
    Handle<StageDogDressing> self(this);
    Tween::LocalMoveAxisTo(book, engine::Axis::X, BookSlideX, BookSlideSeconds)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([self] {
            if (!self) return;
            Node* rotator = self->_pageRotator.Get();
            // A missing rotator skips just the rotation; the two timers below still run, so the
            // book becomes usable all the same.
            if (rotator) Tween::LocalRotateBy(rotator, {0, 0, 180}, PageTurnSeconds);
            // At 0.4 of 0.8 seconds the turn is halfway through its time. Counted from OpenBook,
            // the swap comes at about 0.3 + 0.4 = 0.7 seconds.
            Tween::DelayedCall(CoverSwapAt, [self] {
                if (!self) return;
                Show(self->_covers, false);
                Show(self->_rotatorBack, false);
                Show(self->_rotatedPage, true);
            }).SetTarget(self.Get());
            // Timed to the end of the turn, about 0.3 + 0.8 = 1.1 seconds after OpenBook, so the
            // next button and the hint do not appear over a leaf that is still moving.
            Tween::DelayedCall(PageTurnSeconds, [self] {
                if (!self) return;
                Show(self->_nextButton, true);
                self->_isBookAligned = true;
                Show(self->_tutorialHand, true);
                for (auto& group : self->_sortingGroups)
                    if (group) engine::Engine::Destroy(group.Get());
                // The groups have just been destroyed, so their handles are dropped too.
                self->_sortingGroups.clear();
            }).SetTarget(self.Get());
        });
}
