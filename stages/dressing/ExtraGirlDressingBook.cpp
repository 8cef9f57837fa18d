/*
 * Opens the girl friend's book as soon as it is enabled, with no event to wait for. When her
 * dressing is completed it raises OnClothesWorn with the level manager's list for her.
 */
#include "stages/dressing/ExtraGirlDressingBook.h"

#include "levelflow/LevelManager.h"
#include "stages/dressing/ExtraGirlDressingNextButton.h"

void ExtraGirlDressingBook::OnEnable() {
    DressingPageBook::OnEnable();
    engine::Handle<ExtraGirlDressingBook> self(this);
    completed = ExtraGirlDressingNextButton::OnGirlDressingCompleted.Subscribe([self] {
        if (!self) return;
        if (auto* level = LevelManager::Instance()) OnClothesWorn.Raise(level->WornClothesGirl());
    });
    OpenBook();
}

void ExtraGirlDressingBook::OnDisable() {
    completed = {};
    DressingPageBook::OnDisable();
}
