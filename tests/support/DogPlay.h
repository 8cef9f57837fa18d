#pragma once
// The dog levels played through the harness as a returning player: build a level, choose a shelter dog
// once the dogs take taps, open the dog's book, press and hold a dog piece until the hand holds it and
// drag it onto its target on the dog, with the scripted player's own moves.
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "framework/config/GameEnums.h"
#include "tests/support/GameHarness.h"

class DogClothPiece;
class DogClothesManager;
class StageDogDressing;
class StageDogSelection;

class DogPlay {
public:
    GameHarness h;

    bool Start(eEnvironments environment, int savedDog = 0);  // "Main" as a returning player, then the level
    StageDogSelection* Selection() const;
    StageDogDressing* Dressing() const;
    DogClothesManager* Clothes() const;
    DogClothPiece* Piece(const std::string& name) const;  // active or not
    std::string PieceName(int dog, eDogWardrobes wardrobe, eDogClothTypes slot) const;

    bool WaitForArmedDogs(double maxSeconds = 10);
    bool WaitForBook(double maxSeconds = 10);
    bool PressAndHold(DogClothPiece& piece, double maxSeconds = 3);  // pressed until the hand holds it
    void DragOntoTarget(DogClothPiece& piece);                       // the finger over the target, then up
    bool Wear(DogClothPiece& piece);                                 // hold, drag, release, settle
    bool TapNextButton();                                            // the dog stage's own in-world button
    bool PlayToCompletion(double maxSeconds = 60);                   // next buttons and T for the girl

private:
    std::shared_ptr<glm::vec2> finger = std::make_shared<glm::vec2>(0);
};
