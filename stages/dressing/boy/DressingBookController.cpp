/*
 * Turns events of the boy's stage into book actions: the end of his selection and the ready event
 * both lead to OpenBook, and the tap on his complete button becomes a raise of OnClothesWorn. The
 * subscriptions are held in one vector from enable to disable.
 */
#include "stages/dressing/boy/DressingBookController.h"

#include "engine/core/Bind.h"
#include "levelflow/level/LevelManager.h"
#include "shell/ad/AD.h"
#include "stages/dressing/boy/BoyClothPiece.h"
#include "stages/dressing/boy/BoyDressingCompleteButton.h"
#include "stages/dressing/boy/SelectionBoy.h"
#include "stages/dressing/boy/StageBoyDressing.h"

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
            // The level's worn list holds a more general handle type, so every entry is cast to
            // BoyClothPiece first. An empty worn list is still raised, as an empty vector; without
            // a LevelManager nothing is raised.
            std::vector<engine::Handle<BoyClothPiece>> worn;
            for (const auto& piece : level->WornClothesBoy()) worn.push_back(piece.As<BoyClothPiece>());
            OnClothesWorn.Raise(worn);
        }
    }));
}

void DressingBookController::OnDisable() {
    listeners.clear();
    DressingPageBook::OnDisable();
}

void DressingBookController::OnSwipeAccepted() { Kesh::AD::OpenPlaque(Kesh::AD::AdNames::level_win); }
