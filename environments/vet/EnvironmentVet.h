#pragma once
// The vet: the dressed dog is carried onto its table (the environment tells the level manager where),
// and the episode runs from its arrival. The camera turns to the environment and the bubbles before the
// weighing play; the vet walks to the scale while the dog jumps onto it, then the dog barks and the
// scale is armed; after the weighing the dog barks, bubbles play, both go back and, 1.25 x the jump's
// duration later, the vaccine is armed; 0.5 s after the shot the dog barks and the last bubbles play,
// and DelayToCompleteButton after they close the star next button shows.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "environments/EnvironmentBase.h"

struct VetVars;
class DogWof;
class DollMover;
class PopupSpawner;
class VetVaccine;
class VetWeighter;

class EnvironmentVet : public EnvironmentBase {
public:
    static constexpr float VaccineArmShare = 1.25f;  // x DogJumpTween.Duration after the walk back
    static constexpr float AfterVaccineDelay = 0.5f;

    // Template data
    engine::Handle<engine::Node> _dogTargetPos;         // where the dog is put down; it jumps with the dog
    engine::Handle<engine::Node> _dogTargetInitialPos;  // local positions of the jumps
    engine::Handle<engine::Node> _dogWeightPos;
    engine::Handle<DollMover> _vetMover;
    engine::Handle<engine::Node> _vetWeightPos;  // local positions of the vet's walks
    engine::Handle<engine::Node> _vetInitialPos;
    engine::Handle<VetWeighter> _weightInteraction;  // IsConnected
    engine::Handle<VetVaccine> _vaccineInteraction;  // IsConnected
    engine::Handle<PopupSpawner> _popupsBeforeWeight;
    engine::Handle<PopupSpawner> _popupsAfterWeight;
    engine::Handle<PopupSpawner> _popupsAfterVaccine;
    engine::Handle<DogWof> _dogWof;

    // Queries
    bool HasDogArrived() const { return dogArrived; }
    static const VetVars& Vars();  // GameConfig.Environments.Vet, the defaults without a configuration

protected:
    void OnEnable() override;  // sets LevelManager::DogPosOnVet; the dog, the scale and the vaccine
    void OnDisable() override;
    void OnEnvironmentAction() override;

private:
    void OnDogMoved();
    void ToScale();
    void OnWeighted();
    void OnVaccineDone();
    void Jump(engine::Node* to, std::function<void()> landed);
    void Bark();

    bool dogArrived = false;
    std::vector<engine::Subscription> listeners;
};
