/*
 * Sets up, arms and closes the boards as a group and keeps the tapping hint in step with the
 * choice. Two static board events drive the hint: a choice stops it and a landing starts it again.
 * The closed flag is not reset here, so after Close neither arming nor a late landing brings the
 * hint back.
 */
#include "environments/surf/SurfboardZone.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "environments/MultipleTapTutorial.h"
#include "environments/surf/SurfboardSelectable.h"

using engine::Handle;
using engine::Node;

void SurfboardZone::OnEnable() {
    TapInteraction::OnEnable();
    listeners.push_back(
        SurfboardSelectable::OnSurfboardSelected.Subscribe(engine::Bind(this, &SurfboardZone::OnSurfboardSelected)));
    listeners.push_back(
        SurfboardSelectable::OnSurfBoardJumped.Subscribe(engine::Bind(this, &SurfboardZone::OnSurfBoardJumped)));
    MySetTargetPos();
}

void SurfboardZone::OnDisable() {
    listeners.clear();
    TapInteraction::OnDisable();
}

void SurfboardZone::MySetTargetPos() {
    engine::Log::Info("设置位置");
    // The place in the list becomes the board's index, and with it its sprite and saved number; a
    // null entry is skipped without shifting the ones after it.
    for (size_t i = 0; i < _surfboardSelectables.size(); ++i)
        if (auto* board = _surfboardSelectables[i].Get()) board->Init(static_cast<int>(i), _targetPos.Get());
}

void SurfboardZone::ActivateInteraction() {
    if (closed) return;
    TapInteraction::ActivateInteraction();
    for (auto& board : _surfboardSelectables)
        if (board) board->ActivateInteraction();
    ActivateTutorial(true);
}

void SurfboardZone::ActivateTutorial(bool isDirect) {
    auto* hints = _multipleTapTutorial.Get();
    if (closed || !hints) return;
    std::vector<Handle<Node>> targets;
    // The chosen board marks itself selected before it jumps, so by its landing it is left out: of
    // three boards with 1 chosen, 0 and 2 get the hint.
    for (auto& board : _surfboardSelectables)
        if (board && !board->IsSelected()) targets.emplace_back(board->GetNode());
    if (isDirect) {
        hints->SetTargetsAndStart(std::move(targets));
    } else {
        hints->SetTargets(std::move(targets));
        hints->StartToCheckInput(HintWait);
    }
}

void SurfboardZone::Close() {
    closed = true;
    DeactivateInteraction();
    for (auto& board : _surfboardSelectables)
        if (board) board->Lock();
    if (auto* hints = _multipleTapTutorial.Get()) hints->StopHints(true);
}

void SurfboardZone::OnSurfboardSelected(int) {
    if (auto* hints = _multipleTapTutorial.Get()) hints->StopHints(false);
}

void SurfboardZone::OnSurfBoardJumped() { ActivateTutorial(false); }
