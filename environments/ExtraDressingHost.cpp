/*
 * Swaps an environment's scene for a dressing stage and back, each way in two steps run by a
 * transition: one at its half, one at its end. Two pieces of state decide what is allowed: busy
 * covers a running transition, and stage is set from the half of the way in to the end of the way
 * out. The steps reach the host through a weak pointer, so they lapse when the host goes or drops
 * its stage early.
 */
#include "environments/ExtraDressingHost.h"

#include "engine/core/Engine.h"
#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "environments/EnvironmentBase.h"
#include "levelflow/camera/CameraManager.h"
#include "levelflow/camera/TransitionController.h"
#include "levelflow/level/LevelManager.h"
#include "levelflow/level/StageBase.h"

using engine::Node;

namespace {

// A callback of this host that does nothing once the host is gone.
std::function<void()> Bind(const std::shared_ptr<ExtraDressingHost*>& self, void (*step)(ExtraDressingHost&)) {
    // The host owns the only lasting shared_ptr, so lock() fails once the host is destroyed or has
    // replaced self, and the step is skipped.
    return [weak = std::weak_ptr<ExtraDressingHost*>(self), step] {
        if (auto alive = weak.lock()) step(**alive);
    };
}

}  // namespace

ExtraDressingHost::ExtraDressingHost() : self(std::make_shared<ExtraDressingHost*>(this)) {}

bool ExtraDressingHost::Open(Node* figure) {
    if (IsOpen()) return false;
    // Set before the transition starts, so a second tap is refused although no stage exists yet.
    // True means only that the opening has begun; the template can still fail at the half.
    busy = true;
    if (auto* focus = _environment.Get()) focus->FocusToZone(figure);
    Transition(Bind(self, [](ExtraDressingHost& h) { h.OnHalfTransitionIn(); }),
               Bind(self, [](ExtraDressingHost& h) { h.busy = false; }));
    return true;
}

void ExtraDressingHost::OnHalfTransitionIn() {
    if (Node* scene = _sceneRoot.Get()) scene->SetActive(false);
    auto* level = LevelManager::Instance();
    Node* made = engine::Templates::Instantiate(_stageTemplate, level ? level->GetNode() : nullptr);
    if (auto* focus = _environment.Get()) focus->DisableFocusCam();
    auto* stageComponent = made ? made->GetComponent<StageBase>() : nullptr;
    // On failure stage stays empty and busy stays set until the end step clears it, so another
    // Open is accepted only after this transition has finished.
    if (!stageComponent) {
        engine::Log::Error("[ExtraDressingHost] no stage from template " + _stageTemplate + ": the scene comes back");
        if (made) engine::Engine::Destroy(made);
        if (Node* scene = _sceneRoot.Get()) scene->SetActive(true);
        return;
    }
    stage = made;
    if (_setLocalZero) made->SetLocalPosition(glm::vec3(0));
    stageComponent->ActivateStage();
}

bool ExtraDressingHost::Close() {
    Node* own = stage.Get();
    // Between the half and the end of the way in the stage already exists but busy is still true,
    // so Close is refused there too.
    if (!own || busy) return false;
    busy = true;
    if (auto* focus = _environment.Get()) focus->FocusToZone(own);
    Transition(Bind(self, [](ExtraDressingHost& h) { h.OnHalfTransitionOut(); }),
               Bind(self, [](ExtraDressingHost& h) { h.OnTransitionOutEnd(); }));
    return true;
}

void ExtraDressingHost::OnHalfTransitionOut() {
    if (Node* scene = _sceneRoot.Get()) scene->SetActive(true);
    if (AtHalfReturn) AtHalfReturn();
    if (auto* focus = _environment.Get()) focus->DisableFocusCam();
    if (auto* cameras = CameraManager::Instance())
        cameras->SwitchCamera(CameraManager::eCameras::EnvironmentCamera, false);
}

void ExtraDressingHost::OnTransitionOutEnd() {
    // State is cleared before OnReturned runs, so the callback finds the host closed and may call
    // Open again.
    busy = false;
    engine::Engine::Destroy(stage);
    stage.Reset();
    if (OnReturned) OnReturned();
}

void ExtraDressingHost::DestroyStage() {
    engine::Engine::Destroy(stage);
    stage.Reset();
    busy = false;
    self = std::make_shared<ExtraDressingHost*>(this);  // pending transition steps of the old stage do nothing
}

void ExtraDressingHost::Transition(std::function<void()> atHalf, std::function<void()> atEnd) {
    if (auto* transition = TransitionController::Instance()) {
        transition->Transition(std::move(atHalf), std::move(atEnd));
        return;
    }
    engine::Log::Warning("[ExtraDressingHost] no transition controller: the scene changes without a fade");
    // Both steps run inside Open or Close here, so busy is already false again when Open returns.
    atHalf();
    atEnd();
}
