#include "environments/ExtraDressingHost.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "environments/EnvironmentBase.h"
#include "environments/PromBoyTapInteraction.h"
#include "environments/PromDressedBoy.h"
#include "environments/PromSharonTapInteraction.h"
#include "levelflow/CameraManager.h"
#include "levelflow/LevelManager.h"
#include "levelflow/StageBase.h"
#include "levelflow/TransitionController.h"
#include "stages/dressing/BoyClothPiece.h"
#include "stages/dressing/BoyDressingCompleteButton.h"
#include "stages/dressing/DressingBookController.h"
#include "stages/dressing/ExtraGirlClothPiece.h"
#include "stages/dressing/ExtraGirlDressingBook.h"
#include "stages/dressing/ExtraGirlDressingNextButton.h"

using engine::Handle;
using engine::Node;

void ExtraDressingHost::OnEnable() {
    // Both kinds are listened to and sorted at the call, so the kind may be set after the host is enabled.
    Handle<ExtraDressingHost> self(this);
    auto tap = [self](Kind kind) {
        return [self, kind](Node* figure) {
            if (self && self->_kind == kind) self->OnTap(figure);
        };
    };
    auto completed = [self](Kind kind) {
        return [self, kind] {
            if (self && self->_kind == kind) self->OnStageCompleted();
        };
    };
    listeners.push_back(PromBoyTapInteraction::OnTapToBoy.Subscribe(tap(Kind::Boy)));
    listeners.push_back(BoyDressingCompleteButton::OnBoyDressingCompleted.Subscribe(completed(Kind::Boy)));
    listeners.push_back(PromSharonTapInteraction::OnTapToSharon.Subscribe(tap(Kind::GirlFriend)));
    listeners.push_back(ExtraGirlDressingNextButton::OnGirlDressingCompleted.Subscribe(completed(Kind::GirlFriend)));
    listeners.push_back(
        DressingBookController::OnClothesWorn.Subscribe([self](const std::vector<Handle<BoyClothPiece>>& worn) {
            if (self && self->_kind == Kind::Boy && self->stage)
                if (auto* boy = self->_dressedBoy.Get()) boy->OnClothesWorn(worn);
        }));
    listeners.push_back(
        ExtraGirlDressingBook::OnClothesWorn.Subscribe([self](const std::vector<Handle<ExtraGirlClothPiece>>& worn) {
            if (!self || self->_kind != Kind::GirlFriend || !self->stage) return;
            std::vector<std::string> names;
            for (auto& piece : worn)
                if (piece) names.push_back(piece->GetNode()->Name());
            self->ShowGirl(names);
        }));
}

void ExtraDressingHost::OnDisable() { listeners.clear(); }

void ExtraDressingHost::OnTap(Node* figure) {
    if (IsOpen()) return;  // one dressing at a time
    busy = true;
    if (auto* focus = _environment.Get()) focus->FocusToZone(figure);
    Handle<ExtraDressingHost> self(this);
    Transition(
        [self] {
            if (self) self->OnHalfTransitionIn();
        },
        [self] {
            if (self) self->busy = false;
        });
}

void ExtraDressingHost::OnHalfTransitionIn() {
    if (Node* scene = _sceneRoot.Get()) scene->SetActive(false);
    auto* level = LevelManager::Instance();
    Node* made = engine::Templates::Instantiate(_stageTemplate, level ? level->GetNode() : nullptr);
    if (auto* focus = _environment.Get()) focus->DisableFocusCam();
    auto* stageComponent = made ? made->GetComponent<StageBase>() : nullptr;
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

void ExtraDressingHost::OnStageCompleted() {
    Node* own = stage.Get();
    if (!own || busy) return;
    busy = true;
    if (auto* focus = _environment.Get()) focus->FocusToZone(own);
    Handle<ExtraDressingHost> self(this);
    Transition(
        [self] {
            if (self) self->OnHalfTransitionOut();
        },
        [self] {
            if (self) self->OnTransitionOutEnd();
        });
}

void ExtraDressingHost::OnHalfTransitionOut() {
    if (Node* scene = _sceneRoot.Get()) scene->SetActive(true);
    if (auto* focus = _environment.Get()) focus->DisableFocusCam();
    if (auto* cameras = CameraManager::Instance())
        cameras->SwitchCamera(CameraManager::eCameras::EnvironmentCamera, false);
}

void ExtraDressingHost::OnTransitionOutEnd() {
    busy = false;
    engine::Engine::Destroy(stage);
    stage.Reset();
    if (OnReturned) OnReturned();
    OnDressingReturned.Raise();
}

void ExtraDressingHost::ShowGirl(const std::vector<std::string>& names) {
    Node* figure = _dressedGirl.Get();
    if (!figure) return;
    for (const auto& child : figure->Children()) {
        bool worn = std::find(names.begin(), names.end(), child->Name()) != names.end();
        child->SetActive(worn);
    }
}

void ExtraDressingHost::Transition(std::function<void()> atHalf, std::function<void()> atEnd) {
    if (auto* transition = TransitionController::Instance()) {
        transition->Transition(std::move(atHalf), std::move(atEnd));
        return;
    }
    engine::Log::Warning("[ExtraDressingHost] no transition controller: the scene changes without a fade");
    atHalf();
    atEnd();
}
