/*
 * Builds a level as a row of stage objects from the configuration, walks through them, then resets
 * and tears everything down. Init copies all the stages at once and activates the one at
 * _stageIndex. CompleteStage decides whether to stay, end the level or call LeaveStage, which
 * moves the index and activates the next stage. After the level, OnAdClosed starts a chain of
 * delayed calls that hands the snapshot from Capture to listeners and destroys the stages.
 * EnvironmentStages, _stageIndex and ActiveStage are the shared position, and buildId tells late
 * callbacks whether their level still exists.
 */
#include "levelflow/level/LevelManager.h"

#include <algorithm>

#include "engine/core/Bind.h"
#include "engine/core/Engine.h"
#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "engine/platform/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/audio/HapticManager.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/GameManagerBase.h"
#include "framework/managers/MenuManagerBase.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/camera/CameraManager.h"
#include "levelflow/level/EnvironmentView.h"
#include "levelflow/level/SnapshotService.h"
#include "levelflow/level/StageBase.h"
#include "levelflow/level/StageEvents.h"
#include "shell/config/GameTest.h"
#include "shell/stats/MyGameTj.h"

using engine::Handle;
using engine::Log;
using engine::Node;
using engine::Tween;

namespace {

// Can be null, so callers check the result before they read any asset from it.
TulvoSDK::GameConfig* Config() { return TulvoSDK::GameConfig::Instance(); }

CameraManager* Cameras() { return CameraManager::Instance(); }

std::string Describe(eStages kind) { return EnumName(kind); }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Entry

void LevelManager::OnAwakeEvent() { TulvoSDK::Registered<LevelLocks>::Set(this); }

// Withdraws the LevelLocks registration made on awake, so that lookups do not keep a pointer to a
// destroyed manager.
void LevelManager::OnDestroy() { TulvoSDK::Registered<LevelLocks>::Clear(this); }

// Enabling builds a level only when the stored level number is exactly 1; with any other number,
// or without a preference manager, it just subscribes and calls HomeShow.
void LevelManager::OnEnable() {
    auto* prefs = TulvoSDK::PlayerPrefManager::Instance();
    if (prefs && prefs->CurrentLevel() == 1) Init();
    levelStarted = TulvoSDK::GameManagerBase::OnLevelStarted.Subscribe([] {
        if (auto* menus = TulvoSDK::MenuManagerBase::Instance()) menus->OpenMenuScreen("Screen_InGame");
    });
    Kesh::MyGameTj::HomeShow();
}

// Replacing the held subscription with an empty one ends it, so disabling and enabling again
// leaves one listener and not two.
void LevelManager::OnDisable() { levelStarted = {}; }

// Carries out a completion that CompleteStage had to put off. The request is a single flag, so
// several internal requests made during one lock finish one stage, not several.
void LevelManager::Update() {
    if (DebugKeys && engine::Input::GetKeyDown(engine::KeyCode::T)) CompleteStage(eCompleteRequest::Player);
    if (pendingCompletion && !IsInputLocked) {
        // Cleared before the call, because CompleteStage may set it again if input gets locked in
        // the meantime; clearing it afterwards would lose that request.
        pendingCompletion = false;
        CompleteStage(eCompleteRequest::Internal);
    }
}

// ---------------------------------------------------------------------------------------------------
// Building

void LevelManager::Init() {
    // Either list can outlive the other: stages may have been listed without any object being
    // built, so both are tested before the new build.
    if (!stageObjects.empty() || !EnvironmentStages.empty()) TearDownStages("a new build replaces it");
    // Stops the delayed reset, teardown and hand-over of the level before. Left running,
    // OnScreenshotCaptured would destroy the stages that are about to be built.
    for (auto& t : chain) t.Kill();
    chain.clear();
    pendingCompletion = false;
    levelCompleted = false;
    // Raised before the configuration is checked, so listeners hear it even when the build then
    // fails and no stage exists.
    OnLevelInit.Raise();

    auto* config = Config();
    if (!config) {
        Log::Error("[LevelManager] no configuration asset: the level is not built");
        return;
    }
    auto it = config->Assets.Environments.find(ActiveEnvironmentType);
    if (it == config->Assets.Environments.end() || it->second.EnvironmentStages.empty()) {
        Log::Error("[LevelManager] Assets.Environments has no stage list for " + EnumName(ActiveEnvironmentType) +
                   ": the level is not built");
        return;
    }
    for (eStages kind : it->second.EnvironmentStages) EnvironmentStages.push_back({kind, {}});
    // _stageIndex is kept from outside this method, since MyLevelComplate sets it to start in the
    // middle of a level. An index of 5 in a list of 4 stages falls back to 0.
    if (_stageIndex < 0 || _stageIndex >= static_cast<int>(EnvironmentStages.size())) {
        Log::Error("[LevelManager] stage " + std::to_string(_stageIndex) + " is outside the stage list of " +
                   EnumName(ActiveEnvironmentType) + ": building from the first stage");
        _stageIndex = 0;
    }
    ActiveStage = EnvironmentStages[_stageIndex].StageType;
    Log::Info("[LevelManager] level " + EnumName(ActiveEnvironmentType) + " built with " +
              std::to_string(EnvironmentStages.size()) + " stages");
    CheckDressingObjects();
    InitStages();
}

// Builds the object of each listed stage up front but activates just the current one. A stage
// whose template is missing keeps its entry with an empty Stage, so indexes still match the
// configured list and sequencing can step over it.
void LevelManager::InitStages() {
    auto* config = Config();
    if (!config) return;
    for (auto& entry : EnvironmentStages) {
        auto tpl = config->Assets.Stages.find(entry.StageType);
        if (tpl == config->Assets.Stages.end()) {
            Log::Error("[LevelManager] Assets.Stages has no template for " + Describe(entry.StageType) +
                       ": stage skipped");
            continue;
        }
        Node* node = MakeCopy(tpl->second, GetNode(), "stage");
        if (!node) continue;
        // Stored before the component lookup, so a copy that turns out to have no stage component
        // is still destroyed at teardown.
        stageObjects.emplace_back(node);
        entry.Stage = node->GetComponentInChildren<StageBase>(true);
        if (!entry.Stage)
            Log::Error("[LevelManager] template \"" + tpl->second + "\" has no stage component: stage skipped");
    }
    if (StageBase* stage = CurrentStage()) stage->ActivateStage();
    // A build that starts directly on the environment has no earlier stage to lead the camera
    // there, so the switch and the event are issued here.
    if (ActiveStage == eStages::Environment) {
        if (auto* cams = Cameras()) cams->SwitchCamera(CameraManager::eCameras::EnvironmentCamera, false);
        StageEvents::OnDollMovedToEnvironment.Raise(false);
    }
}

// Makes the doll or dog for the stage that is now active. It runs from Init and again from
// LeaveStage, and does nothing when the list contains a DollSelection stage anywhere. What it
// makes goes into levelObjects, which TearDownStages destroys.
void LevelManager::CheckDressingObjects() {
    for (const auto& entry : EnvironmentStages)
        if (entry.StageType == eStages::DollSelection) return;
    auto* config = Config();
    if (!config) return;
    if (ActiveStage == eStages::Dressing) {
        if (Node* doll = MakeCopy(config->Game.DressingStage.DressingDoll, DollDressingPos.Get(), "dressing doll")) {
            levelObjects.emplace_back(doll);
            // Keeps the doll's first child rather than its root; LeaveStage later goes up to the
            // parent to move and scale the whole doll.
            activeDollBase = doll->ChildCount() > 0 ? doll->Child(0) : doll;
        }
        const std::string* handler = nullptr;
        if (ActiveEnvironmentType == eEnvironments::Park2)
            handler = &config->Environments.ShoppingItemsHandler;
        else if (ActiveEnvironmentType == eEnvironments::Surfing)
            handler = &config->Environments.RentSurfboard.BeachClothesHandler;
        if (handler)
            if (Node* made = MakeCopy(*handler, nullptr, "dressing handler")) levelObjects.emplace_back(made);
    }
    if (ActiveStage == eStages::DogDressing) {
        if (Node* dog = MakeCopy(_dressingDog, DogDressingPos.Get(), "dressing dog")) {
            levelObjects.emplace_back(dog);
            activeDogBase = dog;
        }
    }
}

// Returns null after logging when the name is empty or unknown, so each caller must test the
// result and skip its step.
Node* LevelManager::MakeCopy(const std::string& templateName, Node* parent, const char* what) {
    if (templateName.empty() || !engine::Templates::Has(templateName)) {
        Log::Error(std::string("[LevelManager] no template \"") + templateName + "\" for the " + what +
                   ": step skipped");
        return nullptr;
    }
    return engine::Templates::Instantiate(templateName, parent);
}

// ---------------------------------------------------------------------------------------------------
// Sequencing

StageBase* LevelManager::CurrentStage() const {
    if (_stageIndex < 0 || _stageIndex >= static_cast<int>(EnvironmentStages.size())) return nullptr;
    return EnvironmentStages[_stageIndex].Stage.Get();
}

// Destroyed nodes and those already marked for destruction are left out, so TearDownStages has to
// count before it destroys.
size_t LevelManager::StageObjectCount() const {
    return static_cast<size_t>(std::count_if(stageObjects.begin(), stageObjects.end(),
                                             [](const Handle<Node>& n) { return n && !n->IsDestroying(); }));
}

// Finishes the current stage. OnPoolReturn goes out even for a call that is then refused. Under an
// input lock a Player request is dropped, while any other request waits for Update; an open
// settings screen lets both through despite the lock.
void LevelManager::CompleteStage(eCompleteRequest request) {
    OnPoolReturn.Raise();
    if (EnvironmentStages.empty()) {
        Log::Warning("[LevelManager] CompleteStage ignored: no level is running");
        return;
    }
    if (levelCompleted) {
        Log::Warning("[LevelManager] CompleteStage ignored: the level is already completed");
        return;
    }
    if (IsInputLocked && !IsSettingsOpen) {
        if (request == eCompleteRequest::Player) {
            Log::Info("[LevelManager] CompleteStage dropped: input is locked");
        } else {
            pendingCompletion = true;
            Log::Info("[LevelManager] CompleteStage waits for the input lock");
        }
        return;
    }
    if (auto* haptics = HapticManager::Instance()) haptics->PlayHaptic(eHaptics::StageComplete);
    if (auto* cams = Cameras()) cams->ReleaseEnvironmentCamera();
    OnStageChanged.Raise();

    bool faceCovered = false;
    // The loop has no early exit, because each worn piece must lose its collider and be disabled,
    // even once a covered face has been found.
    for (auto& piece : wornClothes) {
        if (!piece) continue;
        piece->DeactivateCollider();
        piece->SetEnabled(false);
        faceCovered |= piece->FaceCovered();
    }
    size_t next = static_cast<size_t>(_stageIndex) + 1;
    // The erase must come before LeaveStage, which reads the list size and the next entry. With
    // Dressing, Makeup, Environment and _stageIndex 0, entry 1 is removed and the step to index 1
    // lands on Environment. The makeup object itself stays in stageObjects until teardown.
    if (faceCovered && next < EnvironmentStages.size() && EnvironmentStages[next].StageType == eStages::Makeup) {
        EnvironmentStages.erase(EnvironmentStages.begin() + static_cast<long>(next));
        Log::Info("[LevelManager] makeup skipped: a worn piece covers the face");
    }

    // The home counts completions apart from the stage index. The first sets _second, the next
    // raises OnEnvironmentStageSecond, and both go on to LeaveStage; the third ends the level.
    if (ActiveEnvironmentType == eEnvironments::HomeDepression) {
        if (_homeStageIndex == 0) {
            _second = true;
        } else if (_homeStageIndex == 1) {
            OnEnvironmentStageSecond.Raise();
        } else {
            CompleteLevel();
            return;
        }
        ++_homeStageIndex;
    } else if (ActiveStage == eStages::DogDressing) {
        // The dog and its stage are placed at the same start x, each keeping its own y and z,
        // before the camera is told to follow the dog.
        Node* dog = activeDogBase.Get();
        if (dog) {
            glm::vec3 p = dog->Position();
            dog->SetPosition({DogCarryStartX, p.y, p.z});
        } else {
            Log::Warning("[LevelManager] the dressed dog is missing: no dog carry");
        }
        if (StageBase* stage = CurrentStage()) {
            glm::vec3 p = stage->GetNode()->Position();
            stage->GetNode()->SetPosition({DogCarryStartX, p.y, p.z});
        }
        if (auto* cams = Cameras(); cams && dog) {
            cams->SetEnvironmentMoveTarget(dog, false);
            cams->SetDogMove();
        }
    } else if (ActiveStage == eStages::Environment) {
        EnvironmentView* environment = activeEnvironment.Get();
        // An environment with a second place needs two completions: the first only announces the
        // second place and stays on this stage, the next ends the level. With a single place the
        // first completion ends it.
        if (environment && environment->SecondPlace() && !_second) {
            _second = true;
            OnEnvironmentStageSecond.Raise();
            return;
        }
        CompleteLevel();
        return;
    }
    LeaveStage();
}

void LevelManager::CompleteLevel() {
    // Set before the game manager is told, so a CompleteStage call made in response is refused
    // instead of ending the level twice. Init clears it.
    levelCompleted = true;
    if (auto* game = TulvoSDK::GameManagerBase::Instance()) game->LevelCompleted();
}

// Deactivates the current stage and moves on by one. ActiveStage and _stageIndex change before the
// next stage is activated, so after makeup they already name the next stage while the doll is
// still moving back.
void LevelManager::LeaveStage() {
    if (StageBase* stage = CurrentStage()) stage->DeactivateStage();
    const bool last = _stageIndex + 1 >= static_cast<int>(EnvironmentStages.size());
    if (last && ActiveEnvironmentType == eEnvironments::HomeDepression) {
        // The index now equals the list size, so CurrentStage returns null and ActivateNextStage
        // does nothing until the final completion ends the level.
        ++_stageIndex;  // the home's environment takes its second turn after its last stage
        return;
    }
    if (last) {
        // A list without its Environment stage has nothing after its last stage: the level ends there.
        Log::Error("[LevelManager] " + EnumName(ActiveEnvironmentType) + " has no stage after " +
                   Describe(ActiveStage) + " (" + std::to_string(EnvironmentStages.size()) +
                   " stages, no Environment stage to end on): the level ends");
        CompleteLevel();
        return;
    }
    ++_stageIndex;
    eStages left = ActiveStage;
    ActiveStage = EnvironmentStages[_stageIndex].StageType;

    if (left == eStages::Makeup) {
        FadeFaceCovers(1);
        Node* doll = activeDollBase.Get();
        Node* body = doll ? doll->Parent() : nullptr;
        Node* home = DollDressingPos.Get();
        if (!body || !home) {
            Log::Warning("[LevelManager] no doll to bring back after makeup");
            ActivateNextStage();
            return;
        }
        auto* config = Config();
        DefaultTween reset = config ? config->Game.MakeupStage.DollResetTween : DefaultTween{};
        // The move and the scale share one duration and ease; only the scale tween carries the
        // callback, so the next stage is activated once.
        Tween::MoveTo(body, home->Position(), reset.Duration).SetEase(reset.Ease);
        // OnKill also covers a doll destroyed mid-way, so the next stage never waits for ever.
        int build = buildId;
        Tween::ScaleTo(body, home->LocalScale(), reset.Duration)
            .SetEase(reset.Ease)
            .OnKill([self = Handle<LevelManager>(this), build] {
                // TearDownStages raises buildId, so a tween started in build 3 and ended after a
                // teardown sees 4 and activates nothing in the new level.
                if (self && self->buildId == build) self->ActivateNextStage();
            });
        return;
    }
    if (left == eStages::DogDressing) OnDogMove.Raise();
    ActivateNextStage();
    CheckDressingObjects();
}

// The event is raised even when the stage has no object, so listeners still follow the sequence.
void LevelManager::ActivateNextStage() {
    if (_stageIndex < 0 || _stageIndex >= static_cast<int>(EnvironmentStages.size())) return;
    if (StageBase* stage = CurrentStage())
        stage->ActivateStage();
    else
        Log::Warning("[LevelManager] stage " + Describe(EnvironmentStages[_stageIndex].StageType) + " has no object");
    OnStageActivated.Raise(EnvironmentStages[_stageIndex].StageType);
}

// Jumps to a stage and finishes it at once: the level is rebuilt from that index, then completed.
// With 4 stages, index 2 builds at stage 2 and moves on towards 3. Under an input lock the
// completion waits, as it is an internal request.
void LevelManager::MyLevelComplate(int index) {
    auto* config = Config();
    int count = 0;
    if (config)
        if (auto it = config->Assets.Environments.find(ActiveEnvironmentType); it != config->Assets.Environments.end())
            count = static_cast<int>(it->second.EnvironmentStages.size());
    if (index < 0 || index >= count) {
        Log::Warning("[LevelManager] MyLevelComplate(" + std::to_string(index) +
                     ") ignored: " + EnumName(ActiveEnvironmentType) + " has " + std::to_string(count) + " stages");
        return;
    }
    _stageIndex = index;
    Init();
    CompleteStage(eCompleteRequest::Internal);
}

// ---------------------------------------------------------------------------------------------------
// Level end

void LevelManager::Capture() {
    auto* config = Config();
    Node* node = config ? MakeCopy(config->Assets.EnvironmentSave, GetNode(), "snapshot") : nullptr;
    SnapshotPicture* saver = node ? node->GetComponentInChildren<SnapshotPicture>(true) : nullptr;
    if (!saver) {
        if (node) engine::Engine::Destroy(node);
        Log::Error("[LevelManager] the snapshot template has no EnvironmentSaver: no snapshot");
        return;
    }
    if (auto* old = _environmentSaver.Get(); old && old != saver) engine::Engine::Destroy(old->GetNode());
    _environmentSaver = saver;
    if (Node* doll = activeDollBase.Get()) {
        int layer = saver->GetNode()->Layer();
        // Only the doll's nodes with a sprite renderer change layer, taking that of the picture
        // object.
        for (auto* sr : doll->GetComponentsInChildren<engine::SpriteRenderer>(true)) sr->GetNode()->SetLayer(layer);
    }
    EnvironmentView* environment = activeEnvironment.Get();
    SnapshotCamera* capturer = SnapshotCamera::Current();
    if (!environment || !capturer) {
        Log::Error(std::string("[LevelManager] no ") + (environment ? "environment capturer" : "environment") +
                   ": the snapshot stays empty");
        return;
    }
    Node* stand = environment->CameraStand(environment->SecondPlace());
    if (stand) capturer->StandNode()->SetPosition(stand->Position());
    eEnvironments type = ActiveEnvironmentType;
    Handle<SnapshotPicture> saverHandle(saver);
    Handle<EnvironmentView> envHandle(environment);
    // The callback holds handles and a copy of the environment type, so it still works out
    // correctly if objects are destroyed or the active environment changes before the picture is
    // written.
    capturer->SaveTexturePNG([saverHandle, envHandle, type](bool written) {
        if (!saverHandle) return;
        if (envHandle) saverHandle->GetNode()->SetPosition(envHandle->GetNode()->Position());
        if (written) {
            saverHandle->LoadEnvironmentData(type);
        } else if (auto* camera = SnapshotCamera::Current(); camera && camera->LastPicture()) {
            // The files were not written: the picture taken is shown as it is, never an older file.
            saverHandle->ShowPicture(camera->LastPicture());
        }
    });
}

// First link of the closing chain: OnGameReset, then OnScreenshotCaptured, then the hand-over
// event, each after its own delay. Each call is kept in chain so that a new Init can cancel it.
void LevelManager::OnAdClosed() {
    chain.push_back(Tween::DelayedCall(GameResetDelay, engine::Bind(this, &LevelManager::OnGameReset), true));
}

void LevelManager::OnGameReset() {
    OnPoolReturn.Raise();
    BoyHasDefaultHair = true;
    _second = false;
    _homeStageIndex = 0;
    // Raises the unlocked count but never lowers it. An environment with value 3 asks for at least
    // 4; a stored 2 becomes 4, a stored 6 stays.
    int unlockedAtLeast = static_cast<int>(ActiveEnvironmentType) + 1;
    if (TulvoSDK::PlayerPrefManagerBase::UnlockedEnvironments() < unlockedAtLeast)
        TulvoSDK::PlayerPrefManagerBase::SetUnlockedEnvironments(unlockedAtLeast);
    if (auto* saver = _environmentSaver.Get()) {
        if (auto* cams = Cameras()) cams->SetEnvironmentSaveTarget(saver->GetNode());
    } else {
        Log::Warning("[LevelManager] no snapshot was taken in this level: the diary gets none");
    }
    Handle<SnapshotPicture> saver = _environmentSaver;
    chain.push_back(
        Tween::DelayedCall(TeardownDelay, engine::Bind(this, &LevelManager::OnScreenshotCaptured, saver), true));
    UnlockInput();
    // Makes the next Init start from the first stage. The old stage objects still exist here; they
    // go when TeardownDelay has passed.
    _stageIndex = 0;
}

// Parks the picture, lets go of the camera and destroys the stages now, while the hand-over event
// follows after HandOverDelay. The event is raised even when no picture exists, so listeners can
// receive an empty handle.
void LevelManager::OnScreenshotCaptured(Handle<SnapshotPicture> environmentSaver) {
    if (SnapshotPicture* saver = environmentSaver.Get())
        if (Node* wait = _environmentPosBeforeCarry.Get()) saver->GetNode()->SetPosition(wait->Position());
    if (auto* cams = Cameras()) cams->ReleaseEnvironmentCamera();
    eEnvironments environment = ActiveEnvironmentType;
    // The reference goes with the hand-over, so a later level never hands over this picture again.
    if (_environmentSaver == environmentSaver) _environmentSaver.Reset();
    chain.push_back(Tween::DelayedCall(
        HandOverDelay,
        [environmentSaver, environment] { OnScreenShotCaptureCompleted.Raise(environmentSaver, environment); }, true));
    TearDownStages("the level has ended");
}

// Destroys what the level made and empties the lists that refer to it. _stageIndex and ActiveStage
// are left as they are, so a caller that wants a fresh start sets the index itself.
void LevelManager::TearDownStages(const char* why) {
    size_t count = StageObjectCount();
    for (auto& node : stageObjects) engine::Engine::Destroy(node);
    for (auto& node : levelObjects) engine::Engine::Destroy(node);
    stageObjects.clear();
    levelObjects.clear();
    wornClothes.clear();
    wornClothesBoy.clear();
    wornClothesGirl.clear();
    EnvironmentStages.clear();
    ++buildId;
    Log::Info("[LevelManager] " + std::to_string(count) + " stage objects destroyed: " + why);
}

// ---------------------------------------------------------------------------------------------------
// Flags and setters

void LevelManager::LockInput() {
    OnInputStateChanged.Raise(true);
    IsInputLocked = true;
}

// The flag is still set while listeners run, so an internal CompleteStage made from one is put off
// and carried out by a later Update.
void LevelManager::UnlockInput() {
    OnInputStateChanged.Raise(false);
    IsInputLocked = false;
}

void LevelManager::SetActiveEnvironment(EnvironmentView* environment) { activeEnvironment = environment; }

// Null when no environment view is set or the view is gone, so callers must check.
EnvironmentBase* LevelManager::ActiveEnvironment() const {
    EnvironmentView* view = activeEnvironment.Get();
    return view ? view->Environment() : nullptr;
}

void LevelManager::CloseHongBaoGo() { Kesh::GameTest::MySetActive(hongBaoGo.Get(), false); }
