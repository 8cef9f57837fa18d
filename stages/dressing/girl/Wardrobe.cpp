/*
 * Gives a page's visible cloth pieces a punch after a turn and points the tap tutorial at one
 * chosen piece.
 */
#include "stages/dressing/girl/Wardrobe.h"

#include "levelflow/camera/ScreenPositionManager.h"
#include "levelflow/tutorials/TutorialManager.h"

void Wardrobe::PunchClothes() {
    for (auto& piece : _clothPieces)
        if (piece && piece->GetNode()->ActiveInHierarchy()) piece->PunchScale();
}

void Wardrobe::ActivateTutorial() {
    ClothPiece* target = _tutorialTarget.Get();
    auto* tutorials = TutorialManager::Instance();
    if (!target || !tutorials) return;
    // Without a screen position manager the hint still opens, at (0, 0).
    glm::vec2 at{0};
    if (auto* screen = ScreenPositionManager::Instance()) at = screen->CalculateScreenPosition(target->GetNode());
    tutorials->ActivateTutorial(TutorialManager::eTutorialTypes::Tap, at, "");
}
