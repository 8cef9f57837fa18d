/*
 * Shows one skin out of _dogs and has the dog carried to its place when OnDogMove is raised.
 * MoveDog only describes the carry; DogCarry runs it and leads to Arrived, which reparents the dog
 * and then branches: the park goes on to the cloth selection camera, while elsewhere OnDogMoved is
 * raised.
 */
#include "stages/selection/DressingDog.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "levelflow/camera/CameraManager.h"
#include "levelflow/level/LevelManager.h"
#include "stages/hands/HandController.h"
#include "stages/selection/DogCarry.h"
#include "stages/selection/DogChoice.h"

using engine::Handle;
using engine::Node;

void DressingDog::OnEnable() {
    // An empty list leaves shownDog at -1. Otherwise Read keeps the index inside the list: with
    // three skins, a saved 5 shows the first.
    if (!_dogs.empty()) {
        shownDog = DogChoice::Read(static_cast<int>(_dogs.size()), "DressingDog");
        for (size_t i = 0; i < _dogs.size(); ++i)
            if (Node* skin = _dogs[i].Get()) skin->SetActive(static_cast<int>(i) == shownDog);
    }
    dogMove = LevelManager::OnDogMove.Subscribe(engine::Bind(this, &DressingDog::MoveDog));
}

void DressingDog::OnDisable() { dogMove = {}; }

void DressingDog::MoveDog() {
    if (!_dog) _dog = GetNode();
    carrying = true;
    DogCarry::Plan plan;
    // This whole node travels, while _dog is handed over separately as the part to scale.
    plan.carrier = GetNode();
    plan.scaled = _dog;
    plan.grip = _leftHandPos;
    plan.sway = DogCarry::SwayAxis::Y;
    plan.who = "DressingDog";
    plan.place = []() -> Node* {
        auto* level = LevelManager::Instance();
        if (!level) return nullptr;
        return level->ActiveEnvironmentType == eEnvironments::Park ? level->DogDressingPosOnDoll.Get()
                                                                   : level->DogPosOnVet.Get();
    };
    plan.arrived = engine::Bind(this, &DressingDog::Arrived);
    DogCarry::Start(std::move(plan));
}

void DressingDog::Arrived(Node* place) {
    carrying = false;
    arrived = true;
    auto* level = LevelManager::Instance();
    auto* cameras = CameraManager::Instance();
    if (cameras) {
        cameras->ReleaseEnvironmentCamera();
        cameras->ResetClothCamera();
    }
    bool park = level && level->ActiveEnvironmentType == eEnvironments::Park;
    // In the park the dog hangs under the active doll and so follows her; without one it stays
    // under the carry's place. park is true only when there is a level, so the uses of level
    // behind it need no check of their own.
    Node* parent = park ? (level->ActiveDollBase() ? level->ActiveDollBase() : place) : place;
    if (park && !level->ActiveDollBase())
        engine::Log::Warning("[DressingDog] no doll in the park: the dog waits at its place beside her");
    GetNode()->SetParent(parent, true);
    if (park) {
        if (cameras) cameras->SwitchCamera(CameraManager::eCameras::ClothSelectionCamera, false);
    } else {
        LevelManager::OnDogMoved.Raise();
    }
    if (auto* hands = HandController::Instance()) hands->ReleaseLeftHand();
}
