/*
 * Picks the pages for the chosen dog when enabled, then keeps WornClothes as pieces come and go. A
 * placed report adds a piece, IsClothTypeFilled takes out the one it replaces, and RemoveCloth
 * takes out one that was tapped off. Reaching PiecesToPass sets a flag that later removals leave
 * alone.
 */
#include "stages/dressing/dog/DogClothesManager.h"

#include <algorithm>

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/RefManager.h"
#include "stages/dressing/dog/DogClothPiece.h"
#include "stages/selection/DogChoice.h"

using engine::Handle;
using engine::Node;

namespace {

// With index 1 and three nodes, only the second is active; an index outside the list hides them
// all.
void ShowOnly(const std::vector<Handle<Node>>& nodes, int index) {
    for (size_t i = 0; i < nodes.size(); ++i)
        if (Node* n = nodes[i].Get()) n->SetActive(static_cast<int>(i) == index);
}

}  // namespace

void DogClothesManager::OnEnable() {
    if (auto* refs = RefManager::Instance())
        refs->SetDogClothesManager(this);
    else
        engine::Log::Warning("[DogClothesManager] no RefManager in the scene: the dog's pieces cannot report");
    clothPlaced = LevelManager::OnDogClothPlaced.Subscribe(engine::Bind(this, &DogClothesManager::OnDogClothPlaced));
    // The longest of the three lists sets how many dogs there are to choose from: sizes 3, 3 and 2
    // give 3.
    size_t count = std::max({_wardrobes.size(), _wardrobesleft.size(), _covers.size()});
    shownDog = DogChoice::Read(static_cast<int>(count), "DogClothesManager");
    ShowOnly(_wardrobes, shownDog);
    ShowOnly(_wardrobesleft, shownDog);
    ShowOnly(_covers, shownDog);
}

void DogClothesManager::OnDisable() { clothPlaced = {}; }

void DogClothesManager::OnDogClothPlaced(DogClothPiece* piece) {
    if (!piece) return;
    // Handles of destroyed pieces are dropped first, so they do not count towards the two needed.
    std::erase_if(WornClothes, [](const Handle<DogClothPiece>& worn) { return !worn; });
    WornClothes.emplace_back(piece);
    if (WornClothes.size() >= PiecesToPass) {
        ready = true;
        // Raised at every placement that leaves at least two pieces, so a second and a third piece
        // both raise it.
        LevelManager::OnStageReadyToPass.Raise();
    }
}

void DogClothesManager::IsClothTypeFilled(DogClothPiece* piece) {
    if (!piece) return;
    for (auto it = WornClothes.begin(); it != WornClothes.end(); ++it) {
        DogClothPiece* worn = it->Get();
        if (!worn || worn == piece || worn->ClothType() != piece->ClothType()) continue;
        // Erasing invalidates the iterator, which is why the piece was read into a pointer
        // beforehand and the method returns without continuing the loop.
        WornClothes.erase(it);
        worn->SetEnabled(true);
        worn->ResetPiece(false);  // sent back: input stays locked until the new piece reports
        return;
    }
}

void DogClothesManager::RemoveCloth(DogClothPiece* piece) {
    if (!piece) return;
    auto it = std::find_if(WornClothes.begin(), WornClothes.end(), [piece](const Handle<DogClothPiece>& worn) {
        return worn && worn->ClothType() == piece->ClothType();
    });
    // When the slot is not in the list nothing changes; erasing end() would be undefined.
    if (it != WornClothes.end()) WornClothes.erase(it);
}
