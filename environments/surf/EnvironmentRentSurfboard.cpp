/*
 * Runs the rental as a chain of callbacks: popups, a walk, a dressing and a routine, where the end
 * of one step starts the next. The flags boyAtCenter, boyDressed and captured gate the handlers,
 * since the events they answer can arrive when their step does not apply. The subscriptions, the
 * delayed call and the routine are kept as members so that disabling can drop them.
 * EnvironmentBase's part runs first on enabling and last on disabling.
 */
#include "environments/surf/EnvironmentRentSurfboard.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/routine/Routines.h"
#include "environments/prom/PromBoyTapInteraction.h"
#include "environments/prom/PromDressedBoy.h"
#include "environments/surf/SurfboardSelectable.h"
#include "environments/surf/SurfboardZone.h"
#include "framework/config/GameConfig.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/level/LevelManager.h"
#include "levelflow/level/MiniStepManager.h"
#include "stages/dressing/boy/BoyDressingCompleteButton.h"
#include "stages/dressing/boy/DressingBookController.h"
#include "stages/dressing/girl/ClothPiece.h"

using engine::Handle;
using engine::Node;

void EnvironmentRentSurfboard::OnEnable() {
    EnvironmentBase::OnEnable();
    // The host gets its stage name, scene root and owner here, ahead of the tap that calls Open on
    // it.
    boyDressing._stageTemplate = _boyDressingStage;
    boyDressing._sceneRoot = _environmentBase;
    boyDressing._environment = Handle<EnvironmentBase>(this);
    Handle<EnvironmentRentSurfboard> self(this);
    // The callback holds a handle, so a return after the environment is gone does nothing.
    // boyDressed is set before the popups play, so a tap during them cannot open the dressing
    // again.
    boyDressing.OnReturned = [self] {
        if (!self) return;
        self->boyDressed = true;
        PopupSpawner::Play(self->_boyDressedPopups.Get(),
                           engine::Bind(self, &EnvironmentRentSurfboard::AfterBoyDressedPopups));
    };
    listeners.push_back(SurfboardSelectable::OnSurfboardSelected.Subscribe(
        engine::Bind(self, &EnvironmentRentSurfboard::OnSurfboardSelected)));
    listeners.push_back(BoyDressingCompleteButton::OnBoyDressingCompleted.Subscribe(
        engine::Bind(self, &EnvironmentRentSurfboard::OnBoyDressingCompleted)));
    listeners.push_back(
        PromBoyTapInteraction::OnTapToBoy.Subscribe(engine::Bind(self, &EnvironmentRentSurfboard::OnTapToBoy)));
    // The clothes event is static, so the worn pieces are passed to the boy's figure just while
    // this host has a dressing stage.
    listeners.push_back(
        DressingBookController::OnClothesWorn.Subscribe([self](const std::vector<Handle<BoyClothPiece>>& worn) {
            if (self && self->boyDressing.Stage())
                if (auto* figure = self->_promDressedBoy.Get()) figure->OnClothesWorn(worn);
        }));
    listeners.push_back(MiniStepManager::OnMinistepPanelDisappeared.Subscribe(
        engine::Bind(self, &EnvironmentRentSurfboard::OnMinistepPanelDisappeared)));
    // The panel lives in the level's UI, as after a prom stage.
    listeners.push_back(OnBoyMovedToCenter.Subscribe([] {
        if (auto* panel = MiniStepManager::Instance()) panel->OnStageCompleted();
    }));
}

void EnvironmentRentSurfboard::OnDisable() {
    listeners.clear();
    centre.Kill();
    engine::StopRoutine(setInteraction);
    EnvironmentBase::OnDisable();
}

void EnvironmentRentSurfboard::OnDestroy() { boyDressing.DestroyStage(); }

void EnvironmentRentSurfboard::OnEnvironmentAction() {
    EnvironmentBase::OnEnvironmentAction();
    // Names are kept instead of pieces because the surfing level's setter matches its own cloth
    // objects by name.
    std::vector<std::string> names;
    if (auto* level = LevelManager::Instance())
        for (const auto& piece : level->WornClothes())
            if (piece) names.push_back(piece->GetNode()->Name());
    if (auto* prefs = TulvoSDK::PlayerPrefManager::Instance())
        prefs->SetDollClothes(std::move(names));
    else
        engine::Log::Error("[EnvironmentRentSurfboard] no save manager: the beach outfit is not kept");
    PopupSpawner::Play(_dollArrivePopups.Get(), engine::Bind(this, &EnvironmentRentSurfboard::AfterDollArrivePopups));
}

void EnvironmentRentSurfboard::AfterDollArrivePopups() {
    auto* config = TulvoSDK::GameConfig::Instance();
    float walk = config ? config->Game.DollMoveTween.Duration : 1.0f;
    if (DollMover* boy = _boyMover.Get(); boy && _boyTargetPos)
        boy->MoveCharacterToTargetPos(_boyTargetPos.Get(), nullptr);
    else
        engine::Log::Error("[EnvironmentRentSurfboard] the boy or his target is missing: he stays");
    // The delay runs even when the boy cannot walk, so the episode still goes on. A Duration of 2
    // gives 2 * 1.15 = 2.3 s; without the config it is 1.15 s.
    centre =
        engine::Tween::DelayedCall(walk * CentreFactor, engine::Bind(this, &EnvironmentRentSurfboard::OnBoyBringed))
            .SetTarget(this);
}

void EnvironmentRentSurfboard::OnBoyBringed() {
    // Set before the event is raised, so a listener that asks IsBoyAtCenter gets true.
    boyAtCenter = true;
    OnBoyMovedToCenter.Raise();
}

void EnvironmentRentSurfboard::OnMinistepPanelDisappeared() {
    // A panel that goes away before the boy has arrived, or after he is dressed, must not arm him.
    if (!boyAtCenter || boyDressed) return;
    if (auto* boy = _promBoy.Get()) boy->ActivateInteraction();
}

void EnvironmentRentSurfboard::OnTapToBoy(Node* boy) {
    if (boyAtCenter && !boyDressed && !captured) boyDressing.Open(boy);
}

void EnvironmentRentSurfboard::OnBoyDressingCompleted() { boyDressing.Close(); }

void EnvironmentRentSurfboard::AfterBoyDressedPopups() {
    if (captured) return;
    SetFirstScale();
    setInteraction = engine::StartRoutine(*this, SetInteraction(Handle<EnvironmentRentSurfboard>(this)));
}

// Static and given a handle, because the environment can be destroyed between two frames; self is
// tested again after each wait.
engine::Routine EnvironmentRentSurfboard::SetInteraction(Handle<EnvironmentRentSurfboard> self) {
    co_await engine::NextFrame{};
    if (!self) co_return;
    SurfboardZone* rack = self->_MysurfboardZone.Get();
    // Without a rack no board can be chosen, so the next button is requested here or the episode
    // would not move on.
    if (!rack) {
        engine::Log::Error("[EnvironmentRentSurfboard] no board rack: the next button follows");
        self->ActivateNextButtonAutoDelay();
        co_return;
    }
    // Init reads the boards' world positions again here, a frame after SetFirstScale, replacing
    // those taken when the rack was enabled.
    rack->MySetTargetPos();
    co_await engine::NextFrame{};
    if (self && self->_MysurfboardZone) self->_MysurfboardZone->ActivateInteraction();
}

void EnvironmentRentSurfboard::OnSurfboardSelected(int) {
    if (!captured) ActivateNextButtonAutoDelay();
}

void EnvironmentRentSurfboard::ActivateNextButton() {
    if (captured) {
        engine::Log::Info("[EnvironmentRentSurfboard] a next button requested before the capture is dropped");
        return;
    }
    EnvironmentBase::ActivateNextButton();
}

void EnvironmentRentSurfboard::OnCaptureClick() {
    EnvironmentBase::OnCaptureClick();
    captured = true;
    if (auto* rack = _MysurfboardZone.Get()) rack->Close();
}
