/*
 * Ties the page book to the boy's dressing. Either the completed boy selection or the boy being
 * ready opens the book, and the completed dressing raises OnClothesWorn with what the level
 * manager lists as worn. The subscriptions live between enable and disable, nested inside the base
 * book's own.
 */
#include "stages/dressing/DressingBookController.h"

#include "engine/core/Bind.h"
#include "levelflow/level/LevelManager.h"
#include "shell/ad/AD.h"
#include "stages/dressing/BoyClothPiece.h"
#include "stages/dressing/BoyDressingCompleteButton.h"
#include "stages/dressing/SelectionBoy.h"
#include "stages/dressing/StageBoyDressing.h"

using engine::Handle;

void DressingBookController::OnEnable() {
    DressingPageBook::OnEnable();
    Handle<DressingBookController> self(this);
    auto open = engine::Bind(self, &DressingBookController::OpenBook);
    listeners.push_back(SelectionBoy::OnBoySelectionCompleted.Subscribe(open));
    listeners.push_back(StageBoyDressing::OnBoyReady.Subscribe(open));
    listeners.push_back(BoyDressingCompleteButton::OnBoyDressingCompleted.Subscribe([self] {
        if (!self) return;
        if (auto* level = LevelManager::Instance()) {
            std::vector<engine::Handle<BoyClothPiece>> worn;
            // The list is rebuilt because the event carries handles of the boy's own piece type.
            for (const auto& piece : level->WornClothesBoy()) worn.push_back(piece.As<BoyClothPiece>());
            OnClothesWorn.Raise(worn);
        }
    }));
}

void DressingBookController::OnDisable() {
    listeners.clear();
    DressingPageBook::OnDisable();
}

// Runs before the page turns, and only for a swipe that passed every test in OnDrag.
void DressingBookController::OnSwipeAccepted() { Kesh::AD::OpenPlaque(Kesh::AD::AdNames::level_win); }
