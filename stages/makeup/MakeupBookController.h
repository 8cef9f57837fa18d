#pragma once
// Turns the makeup book's leaf: the current page rides on the leaf's front, the next one on its back,
// each swapped at the half-way point; the pages go back to their own parents and rest poses at the end.
// Haptic and sound of a forward turn; a turn back only pulses.
#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"

class MakeupBookController final : public engine::Behaviour {
public:
    // Scene wiring
    engine::Handle<engine::Node> _pagePivot;
    engine::Handle<engine::Node> _frontPage;
    engine::Handle<engine::Node> _backPage;

    // Commands; callbacks may be empty, page nodes may be null (that side is skipped)
    void TurnPage(engine::Node* currentRight, engine::Node* nextLeft, std::function<void()> callback,
                  std::function<void()> halfCallback);
    void TurnPageBack(engine::Node* currentLeft, engine::Node* nextRight, std::function<void()> callback,
                      std::function<void()> halfCallback);

private:
    struct Rest {
        engine::Handle<engine::Node> node;
        engine::Handle<engine::Node> parent;
        glm::vec3 position{0};
        glm::quat rotation{1, 0, 0, 0};
    };
    static Rest Remember(engine::Node* page);
    static void PutBack(const Rest& rest);
    void Turn(bool forward, engine::Node* current, engine::Node* next, std::function<void()> callback,
              std::function<void()> halfCallback);
};
