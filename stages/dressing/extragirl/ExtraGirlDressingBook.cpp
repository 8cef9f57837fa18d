/*
 * While enabled, answers the next button's completed event by raising OnClothesWorn with the list
 * LevelManager holds at that moment; without a level manager nothing is raised.
 */
#include "stages/dressing/extragirl/ExtraGirlDressingBook.h"

#include "levelflow/level/LevelManager.h"
#include "stages/dressing/extragirl/ExtraGirlClothPiece.h"
#include "stages/dressing/extragirl/ExtraGirlDressingNextButton.h"

void ExtraGirlDressingBook::OnEnable() {
    DressingPageBook::OnEnable();
    engine::Handle<ExtraGirlDressingBook> self(this);
    completed = ExtraGirlDressingNextButton::OnGirlDressingCompleted.Subscribe([self] {
        if (!self) return;
        if (auto* level = LevelManager::Instance()) {
            std::vector<engine::Handle<ExtraGirlClothPiece>> worn;
            // The level keeps its pieces under another handle type, so each one is cast, in the
            // level's order.
            for (const auto& piece : level->WornClothesGirl()) worn.push_back(piece.As<ExtraGirlClothPiece>());
            OnClothesWorn.Raise(worn);
        }
    });
    OpenBook();
}

void ExtraGirlDressingBook::OnDisable() {
    completed = {};
    DressingPageBook::OnDisable();
}
