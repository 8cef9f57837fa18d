#pragma once
// The scripted player's hands for the dog stages: in the shelter it taps a dog once the dogs take taps;
// in the dog's dressing it presses a piece of a free slot, holds until the hand has it, drags it onto
// its target on the dog and lets go, until the stage may be passed, then taps the stage's next button.
// It acts through the input layer every frame while a dog stage is the level's current stage.
#include <string>

#include "content/moves/Gesture.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

class DogClothPiece;

namespace engine {
class Node;
}

class AutoplayDog final {
public:
    AutoplayDog();
    ~AutoplayDog();
    AutoplayDog(const AutoplayDog&) = delete;
    AutoplayDog& operator=(const AutoplayDog&) = delete;

    bool Handles() const;  // a dog stage is current: the caller leaves the taps to this player
    int PiecesWorn() const { return piecesWorn; }

private:
    void Tick();
    void TickSelection();
    void TickDressing();
    void Tap(const engine::Node& node);
    static void Say(const std::string& line);

    engine::Subscription frameHook;
    moves::Gesture tap;   // a shelter dog or the next button: pressed, released the next frame
    moves::Gesture wear;  // the piece below onto the dog
    int piecesWorn = 0;
    engine::Handle<DogClothPiece> piece;
};
