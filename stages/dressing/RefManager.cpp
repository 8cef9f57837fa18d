/*
 * Stores and returns handles to objects of other templates, so that callers get a plain pointer
 * and must test it for null. Setting a reference again replaces the earlier one, and passing null
 * clears it.
 */
#include "stages/dressing/RefManager.h"

#include "stages/dressing/boy/SelectionBoy.h"
#include "stages/dressing/dog/DogClothesManager.h"
#include "stages/dressing/extragirl/StageExtraGirlDressing.h"

DogClothesManager* RefManager::DogClothes() const { return dogClothes.Get(); }
void RefManager::SetDogClothesManager(DogClothesManager* manager) { dogClothes = manager; }

SelectionBoy* RefManager::SelectedBoy() const { return selectedBoy.Get(); }
void RefManager::SetSelectedBoy(SelectionBoy* boy) { selectedBoy = boy; }

StageExtraGirlDressing* RefManager::SelectedGirl() const { return selectedGirl.Get(); }
void RefManager::SetSelectedGirl(StageExtraGirlDressing* stage) { selectedGirl = stage; }
