#pragma once
// The scripted player's hands for the dog stages: in the shelter it taps a dog once the dogs take taps;
// in the dog's dressing it presses a piece of a free slot, holds until the hand has it, drags it onto
// its target on the dog and lets go, until the stage may be passed, then taps the stage's next button.
// It acts through the input layer every frame while a dog stage is the level's current stage.
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Handle.h"

class DogClothPiece;

class AutoplayDog final {
public:
    static constexpr int DragFrames = 20;     // finger frames from the piece to its target
    static constexpr int FollowFrames = 30;   // then over the target, re-aimed each frame
    static constexpr double HoldTimeout = 3;  // game seconds to wait for the hand to hold a piece

    AutoplayDog();
    ~AutoplayDog();
    AutoplayDog(const AutoplayDog&) = delete;
    AutoplayDog& operator=(const AutoplayDog&) = delete;

    bool Handles() const;  // a dog stage is current: the caller leaves the taps to this player
    int PiecesWorn() const { return piecesWorn; }

private:
    enum class Step { Idle, Pressed, Dragging, Settling };

    void Tick();
    void TickSelection();
    void TickDressing();
    void Press(glm::vec2 at);
    void Move(glm::vec2 at);
    void Release();
    static void Say(const std::string& line);

    int hookId = -1;
    Step step = Step::Idle;
    int frames = 0;
    double since = 0;
    bool releaseNext = false;
    int piecesWorn = 0;
    glm::vec2 finger{0};
    engine::Handle<DogClothPiece> piece;
};
