/*
 * Moves the cafe's table along with the doll and times the bubbles around it. At the second place
 * the steps form a chain of slide, pause, bubbles and button, where the end of one starts the
 * next. A missing table, target or spawner skips its step, so the chain still reaches the button.
 */
#include "environments/short/EnvironmentCafe.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/tween/Tween.h"
#include "levelflow/helpers/PopupSpawner.h"
#include "levelflow/level/LevelManager.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

void EnvironmentCafe::OnDollMovedToEnvironment(bool isSecond) {
    EnvironmentBase::OnDollMovedToEnvironment(isSecond);
    if (Node* table = _table.Get()) table->SetActive(true);
}

void EnvironmentCafe::OnEnvironmentAction() {
    EnvironmentBase::OnEnvironmentAction();
    Handle<Node> table(_table);
    // Only the table's handle is captured, and the doll base is looked up when the bubbles close,
    // not when they start.
    auto rideAlong = [table] {
        auto* level = LevelManager::Instance();
        Node* dollBase = level ? level->ActiveDollBase() : nullptr;
        if (table && dollBase) table->SetParent(dollBase, true);
    };
    if (auto* bubbles = _welcomePopups.Get())
        bubbles->SpawnPopups(rideAlong, false, true);
    else
        rideAlong();
}

void EnvironmentCafe::OnEnvironmentStageSecond() {
    EnvironmentBase::OnEnvironmentStageSecond();
    if (auto* bubbles = _goodbyePopups.Get()) bubbles->SpawnPopups({}, false, true);
}

void EnvironmentCafe::OnSecondEnvironmentAction() {
    EnvironmentBase::OnSecondEnvironmentAction();
    Node* table = _table.Get();
    Node* target = _tableTarget.Get();
    if (!table || !target) {
        engine::Log::Error("[EnvironmentCafe] no table or table target: the second bubbles play at once");
        PlaySecondBubbles();
        return;
    }
    Handle<EnvironmentCafe> self(this);
    Tween::RotateTo(table, target->EulerAngles(), _tableMoveTween.Duration).SetEase(_tableMoveTween.Ease);
    // Move and turn run side by side for the same time, and only the move carries the callback, so
    // the bubbles are queued once. With the default values they play 1 + 0.5 = 1.5 s after the
    // slide starts.
    Tween::MoveTo(table, target->Position(), _tableMoveTween.Duration).SetEase(_tableMoveTween.Ease).OnComplete([self] {
        if (!self) return;
        Tween::DelayedCall(self->DelayAfterTable, engine::Bind(self, &EnvironmentCafe::PlaySecondBubbles))
            .SetTarget(self.Get());
    });
}

void EnvironmentCafe::PlaySecondBubbles() {
    auto end = engine::Bind(this, &EnvironmentCafe::ActivateNextButtonOnSecond);
    if (auto* bubbles = _popupsSecond.Get())
        bubbles->SpawnPopups(end, false, true);
    else
        end();
}
