/*
 * Drives the boards as a chain of tweens and callbacks with _isChanging as its lock: OnEnable and
 * OnDrag set it, the end of the bubbles clears it, and OnDrag ignores movement in between.
 * Enabling leads through walkIn to OnFirstCutoutActive; a swipe leads through ChangeCutout and
 * SetDollPositions to AfterBubbles. Where the girl, her marker or a slide position is missing, the
 * step calls its successor directly so that the chain goes on. _activeCutout counts changes
 * without wrapping; Cutout and ShownIndex reduce it to a board.
 */
#include "environments/amusementpark/AmusementParkCutoutStage.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/CallAfter.h"
#include "environments/EnvironmentBase.h"
#include "environments/amusementpark/AmusementParkCutout.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/InputManager.h"
#include "levelflow/helpers/PopupSpawner.h"
#include "levelflow/level/LevelManager.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

float AmusementParkCutoutStage::SwipeThreshold() {
    const auto* config = TulvoSDK::GameConfig::Instance();
    return config ? config->Game.DressingStage.RequiredSwipeToRotate : 120.0f;
}

void AmusementParkCutoutStage::OnEnable() {
    drag = TulvoSDK::InputManager::OnDrag.Subscribe(engine::Bind(this, &AmusementParkCutoutStage::OnDrag));
    // The player's doll is the girl here.
    if (auto* level = LevelManager::Instance())
        if (Node* doll = level->ActiveDollBase(); doll && _girl) {
            // The resets below put the doll on _girl's own origin, rotation and scale whatever
            // pose it had before, so every later move of _girl carries it along.
            doll->SetParent(_girl.Get(), false);
            doll->SetLocalPosition(glm::vec3(0));
            doll->SetLocalEulerAngles(glm::vec3(0));
            doll->SetLocalScale(glm::vec3(1));
        }
    SetHint(false);
    // The member starts out true; setting it here locks swipes again when the stage is enabled
    // another time.
    _isChanging = true;
    walkIn = engine::CallAfter(*this, WalkInDelay, [](AmusementParkCutoutStage& self) {
        AmusementParkCutout* first = self.Cutout(0);
        if (!first) {
            engine::Log::Error("[AmusementParkCutoutStage] no board: the park ends here");
            self._isChanging = false;
            // Marks the ending as done, so that AfterBubbles can neither open the next button
            // again nor bring the hint back.
            self._isCompleteOpened = true;
            if (auto* environment = self._environment.Get()) environment->ActivateNextButtonAutoDelay();
            return;
        }
        if (auto* boy = self._boyMover.Get()) boy->MoveCharacterToTargetPosWorld(first->BoyPos.Get(), {});
        // Only the girl's arrival continues the chain; the boy's walk gets an empty callback.
        // Without her mover the next step is called directly, otherwise _isChanging would stay
        // true and swipes would be ignored for good.
        if (auto* girl = self._girlMover.Get())
            girl->MoveCharacterToTargetPosWorld(first->GirlPos.Get(),
                                                engine::Bind(&self, &AmusementParkCutoutStage::OnFirstCutoutActive));
        else
            self.OnFirstCutoutActive();
        self.mask =
            Tween::DelayedCall(MaskDelay, engine::Bind(&self, &AmusementParkCutoutStage::MaskFigures)).SetTarget(&self);
    });
}

void AmusementParkCutoutStage::OnDisable() {
    drag = {};
    walkIn.Kill();
    mask.Kill();
}

AmusementParkCutout* AmusementParkCutoutStage::Cutout(int index) const {
    const int count = static_cast<int>(_amusementParkCutouts.size());
    if (count == 0) return nullptr;
    // The remainder keeps the sign of the index in C++, hence the second step: with 3 boards, -1
    // gives -1, then 2; 4 gives 1, then 4, then 1.
    return _amusementParkCutouts[static_cast<size_t>(((index % count) + count) % count)].Get();
}

int AmusementParkCutoutStage::ShownIndex() const {
    const int count = static_cast<int>(_amusementParkCutouts.size());
    return count == 0 ? 0 : _activeCutout % count;
}

void AmusementParkCutoutStage::SetHint(bool shown) {
    if (Node* hint = _hintBase.Get()) hint->SetActive(shown);
}

// Looks the sprites up when the delay has passed, by which time OnEnable has already hung the doll
// in place. Sprites added below the two roots afterwards are not masked.
void AmusementParkCutoutStage::MaskFigures() {
    for (const auto& root : {_boySprite, _girlSprite})
        if (Node* node = root.Get())
            for (auto* sprite : node->GetComponentsInChildren<engine::SpriteRenderer>(true))
                sprite->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
}

void AmusementParkCutoutStage::OnFirstCutoutActive() {
    // The popups may close after this stage is gone; the handle then tests false, where a captured
    // this would dangle.
    Handle<AmusementParkCutoutStage> self(this);
    AmusementParkCutout* shown = Cutout(ShownIndex());
    PopupSpawner::Play(shown ? shown->PopupSpawnerCutout.Get() : nullptr, [self] {
        if (!self) return;
        if (!self->_isCompleteOpened) self->SetHint(true);
        self->_isChanging = false;
    });
}

void AmusementParkCutoutStage::OnDrag(glm::vec2 d) {
    // Leftward movement has a negative x: with the fallback threshold of 120, a drag of -120 is
    // still ignored and -121 changes the board. Further drag events of the same swipe stop at the
    // lock while the change runs.
    if (_isChanging || d.x >= -SwipeThreshold()) return;
    _isChanging = true;
    ChangeCutout(1);
}

void AmusementParkCutoutStage::MoveAndTurn(Node* figure, Node* target, float seconds, engine::Object* owner,
                                           std::function<void()> turned) {
    // A missing node counts as already arrived, so the caller's next step still runs.
    if (!figure || !target) {
        if (turned) turned();
        return;
    }
    Tween::MoveTo(figure, target->Position(), seconds).SetTarget(owner);
    // Move and turn last equally long, so the completion of the turn stands for both.
    Tween turn = Tween::RotateTo(figure, target->EulerAngles(), seconds).SetTarget(owner);
    if (turned) turn.OnComplete(std::move(turned));
}

void AmusementParkCutoutStage::ChangeCutout(int change) {
    SetHint(false);
    // No callback here: the board's slide of 0.45 s outlasts the 0.15 s of stepping aside and
    // decides when the figures go on.
    MoveAndTurn(_boy.Get(), _boyInitialPos.Get(), StepAsideSeconds, this);
    MoveAndTurn(_girl.Get(), _girlInitialPos.Get(), StepAsideSeconds, this);
    // Has to be looked up before _activeCutout changes, because ShownIndex is derived from it.
    if (AmusementParkCutout* leaving = Cutout(ShownIndex()); leaving && _endPos)
        Tween::MoveTo(leaving->GetNode(), _endPos->Position(), BoardSlideSeconds).SetTarget(this);
    auto arrived = engine::Bind(this, &AmusementParkCutoutStage::SetDollPositions);
    AmusementParkCutout* coming = Cutout(_activeCutout + change);
    // With 3 boards the third change takes the count from 2 to 3 and shows board 0 again. With
    // only 2 boards the count still reaches CompleteAtCutout, on board 0.
    _activeCutout += change;  // not wrapped: only the index is
    if (!coming || !_startPos || !_targetPos) {
        arrived();
        return;
    }
    // After a full round the board still stands where it slid out, so it is put back at the start
    // before it moves in.
    coming->GetNode()->SetPosition(_startPos->Position());
    Tween::MoveTo(coming->GetNode(), _targetPos->Position(), BoardSlideSeconds).SetTarget(this).OnComplete(arrived);
}

void AmusementParkCutoutStage::SetDollPositions() {
    AmusementParkCutout* shown = Cutout(ShownIndex());
    Handle<AmusementParkCutoutStage> self(this);
    auto bubbles = [self] {
        if (!self) return;
        AmusementParkCutout* board = self->Cutout(self->ShownIndex());
        PopupSpawner::Play(board ? board->PopupSpawnerCutout.Get() : nullptr,
                           engine::Bind(self, &AmusementParkCutoutStage::AfterBubbles));
    };
    MoveAndTurn(_boy.Get(), shown ? shown->BoyPos.Get() : nullptr, TakePlaceSeconds, this);
    // The girl's move alone carries the callback, as the boy's takes the same 0.2 s.
    MoveAndTurn(_girl.Get(), shown ? shown->GirlPos.Get() : nullptr, TakePlaceSeconds, this, bubbles);
}

void AmusementParkCutoutStage::AfterBubbles() {
    // The count is 1 after the first swipe and 2 after the second, which opens the button; the
    // flag keeps higher counts from opening it again.
    if (_activeCutout >= CompleteAtCutout && !_isCompleteOpened) {
        _isCompleteOpened = true;
        SetHint(false);
        EnvironmentBase* environment = _environment.Get();
        if (!environment)
            if (auto* level = LevelManager::Instance()) environment = level->ActiveEnvironment();
        if (environment)
            environment->ActivateNextButtonAutoDelay();
        else
            engine::Log::Error("[AmusementParkCutoutStage] no environment: no next button");
    }
    if (!_isCompleteOpened) SetHint(true);
    // Released after completion too, which is what lets the player go on swiping.
    _isChanging = false;
}
