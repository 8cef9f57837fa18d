#pragma once
// Shows the chosen dog's wardrobes and covers in the dog's book and keeps the list of pieces the dog
// wears. The dog dressing stage may be passed from two worn pieces on, and stays passable when a piece
// is taken off again. A piece that lands in a slot already worn sends the old piece back to its page.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"

class DogClothPiece;
class WardrobeTargetPositions;

class DogClothesManager final : public engine::Behaviour {
public:
    static constexpr size_t PiecesToPass = 2;

    struct DogTargetPositionsClass {
        std::vector<engine::Handle<WardrobeTargetPositions>> TargetPositionsList;
    };

    // Scene wiring, indexed by the chosen dog
    std::vector<engine::Handle<engine::Node>> _wardrobes;
    std::vector<engine::Handle<engine::Node>> _wardrobesleft;
    std::vector<engine::Handle<engine::Node>> _covers;
    std::vector<DogTargetPositionsClass> DogTargetPositions;  // one per dog

    // State
    std::vector<engine::Handle<DogClothPiece>> WornClothes;

    // Worn pieces
    void IsClothTypeFilled(DogClothPiece* piece);  // the first worn piece of the same slot goes home
    void RemoveCloth(DogClothPiece* piece);        // the first worn piece of the same slot leaves the list
    bool IsReady() const { return ready; }         // passable: two pieces have been worn at once
    int ShownDog() const { return shownDog; }

protected:
    void OnEnable() override;  // registers with RefManager, shows the chosen dog's pages
    void OnDisable() override;

private:
    void OnDogClothPlaced(DogClothPiece* piece);

    int shownDog = 0;
    bool ready = false;
    engine::Subscription clothPlaced;
};
