#pragma once
// The dressed dog of a level with a dog dressing stage. It shows the skin of the chosen dog and, when
// the level manager raises OnDogMove, is carried by the left hand: in the park onto the doll (it then
// rides with her), elsewhere onto the vet's table, where it raises LevelManager::OnDogMoved.
// Its first child holds the skins, the target sprites and the worn pieces, and sways during the carry.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"

class DressingDog final : public engine::Behaviour {
public:
    // Scene wiring
    std::vector<engine::Handle<engine::Node>> _dogs;  // one skin per dog, by "SelectedDog"
    engine::Handle<engine::Node> _dog;                // the node that is scaled; this node when unset
    engine::Handle<engine::Node> _leftHandPos;

    // Queries
    int ShownDog() const { return shownDog; }
    bool IsCarrying() const { return carrying; }
    bool HasArrived() const { return arrived; }

    void MoveDog();  // the carry; OnDogMove calls it

protected:
    void OnEnable() override;  // shows the chosen skin, listens to LevelManager::OnDogMove
    void OnDisable() override;

private:
    void Arrived(engine::Node* place);

    engine::Tween _rotationTween;
    int shownDog = -1;
    bool carrying = false;
    bool arrived = false;
    engine::Subscription dogMove;
};
