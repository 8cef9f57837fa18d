#pragma once
// Cross-references between objects that live in different templates: the dog clothes manager, which
// lives in the dog dressing stage, is reached from the dog's pieces once they hang on the dog.
#include "engine/core/Handle.h"
#include "framework/SceneSingleton.h"

class DogClothesManager;

class RefManager final : public TulvoSDK::SceneSingleton<RefManager> {
public:
    DogClothesManager* DogClothes() const { return dogClothes.Get(); }
    void SetDogClothesManager(DogClothesManager* manager) { dogClothes = manager; }

private:
    engine::Handle<DogClothesManager> dogClothes;
};
