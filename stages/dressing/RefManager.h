#pragma once
// Cross-references between objects that live in different templates: the dog clothes manager, which
// lives in the dog dressing stage, is reached from the dog's pieces once they hang on the dog; the boy
// chosen in the boy's dressing; and the girl friend's dressing stage, under whose TargetGirl her pieces
// are placed. Each reference reads as null once its object is gone.
#include "engine/core/Handle.h"
#include "framework/core/SceneSingleton.h"

class DogClothesManager;
class SelectionBoy;
class StageExtraGirlDressing;

class RefManager final : public TulvoSDK::SceneSingleton<RefManager> {
public:
    DogClothesManager* DogClothes() const;
    void SetDogClothesManager(DogClothesManager* manager);

    SelectionBoy* SelectedBoy() const;  // set when a boy is chosen; nothing reads it
    void SetSelectedBoy(SelectionBoy* boy);

    StageExtraGirlDressing* SelectedGirl() const;  // set when her stage activates
    void SetSelectedGirl(StageExtraGirlDressing* stage);

private:
    engine::Handle<DogClothesManager> dogClothes;
    engine::Handle<SelectionBoy> selectedBoy;
    engine::Handle<StageExtraGirlDressing> selectedGirl;
};
