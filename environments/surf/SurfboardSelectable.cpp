/*
 * Handles one board's tap and its jumps to the target and back. A tap does not move the board
 * directly: it saves the index and raises a static event, which each subscribed board answers by
 * comparing that index with its own. Init has to run first, as it supplies the index, the target
 * and the position to return to.
 */
#include "environments/surf/SurfboardSelectable.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "framework/config/GameConfig.h"
#include "framework/prefs/PlayerPrefManager.h"

using engine::Handle;
using engine::Node;

void SurfboardSelectable::OnEnable() {
    TapInteraction::OnEnable();
    selected = OnSurfboardSelected.Subscribe(engine::Bind(this, &SurfboardSelectable::OnSurfboardSelected_this));
}

void SurfboardSelectable::OnDisable() {
    selected = {};
    jump.Kill();
    TapInteraction::OnDisable();
}

void SurfboardSelectable::Init(int index, Node* targetPos) {
    _index = index;
    _targetPos = targetPos;
    // The position is read at the time of the call, so Init belongs at a moment when the board
    // stands in its own place on the rack.
    _initialPos = GetNode()->Position();
    auto* config = TulvoSDK::GameConfig::Instance();
    const auto* boards = config ? &config->Environments.RentSurfboard.Surfboards : nullptr;
    // A missing sprite costs just the look: index, target and return position are already set, so
    // the board can still be chosen.
    if (!boards || index < 0 || index >= static_cast<int>(boards->size())) {
        engine::Log::Error("[SurfboardSelectable] no board sprite " + std::to_string(index) + " in Surfboards");
        return;
    }
    if (auto* look = _spriteRenderer.Get()) look->SetSprite((*boards)[static_cast<size_t>(index)]);
}

void SurfboardSelectable::Lock() {
    locked = true;
    DeactivateInteraction();
}

void SurfboardSelectable::OnPointerDown(engine::PointerEventData& data) {
    if (!IsArmed() || locked) return;
    TapInteraction::OnPointerDown(data);
    TulvoSDK::PlayerPrefManager::SetSelectedSurfboard(_index);
    OnSurfboardSelected.Raise(_index);
}

void SurfboardSelectable::OnSurfboardSelected_this(int index) {
    Handle<SurfboardSelectable> self(this);
    // If board 2 is selected and board 0 is tapped, board 0 takes this branch, board 2 the one
    // below, and board 1 matches neither and stays put.
    if (index == _index) {
        if (auto* look = _spriteRenderer.Get()) look->SetSortingOrder(SelectedOrder);
        _isSelected = true;
        Node* target = _targetPos.Get();
        if (!target) {
            engine::Log::Error("[SurfboardSelectable] board " + std::to_string(_index) + " has no target: it stays");
            return;
        }
        JumpTo(target->Position(), [] { OnSurfBoardJumped.Raise(); });
    } else if (_isSelected) {
        if (auto* look = _spriteRenderer.Get()) look->SetSortingOrder(RestOrder);
        _isSelected = false;
        JumpTo(_initialPos, [self] {
            if (self && !self->locked) self->ActivateCollider();
        });
    }
}

void SurfboardSelectable::JumpTo(glm::vec3 world, std::function<void()> landed) {
    auto* config = TulvoSDK::GameConfig::Instance();
    DefaultTweenJump vars = config ? config->Game.EnvironmentStage.JumpTween : DefaultTweenJump{};
    // The running jump is killed first so that two tweens do not pull the same node to different
    // places.
    jump.Kill();
    jump = engine::Tween::JumpTo(Handle<Node>(GetNode()), world, vars.JumpPower, 1, vars.Duration)
               .SetEase(vars.Ease)
               .OnComplete(std::move(landed))
               .SetTarget(this);
}
