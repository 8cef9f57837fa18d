/*
 * Moves an item between its shelf and the doll, and lets the items settle among themselves which
 * one of a kind is worn. A tap saves the pick and starts the jump; the landing raises
 * OnItemJumped, which the items also listen to. The worn item of that kind then jumps home and
 * arms itself again. Both directions share the jump member, so IsInAir covers either.
 */
#include "environments/shopping/ShoppingItemInteraction.h"

#include "engine/core/common/Log.h"
#include "framework/prefs/PlayerPrefManager.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

void ShoppingItemInteraction::OnEnable() {
    TapInteraction::OnEnable();
    _initialPos = GetNode()->Parent();
    _initialLocalPos = GetNode()->LocalPosition();
    Handle<ShoppingItemInteraction> self(this);
    jumped = OnItemJumped.Subscribe([self](int index, bool isBag, bool) {
        if (self) self->OnOtherJumped(index, isBag);
    });
    if (Node* tag = _priceTag.Get()) tag->SetActive(!_isFree);
    if (Node* tag = _freeTag.Get()) tag->SetActive(_isFree);
}

void ShoppingItemInteraction::OnDisable() {
    jumped = {};
    jump.Kill();
    TapInteraction::OnDisable();
}

void ShoppingItemInteraction::Lock() {
    locked = true;
    DeactivateInteraction();
}

void ShoppingItemInteraction::OnPointerDown(engine::PointerEventData& data) {
    TapInteraction::OnPointerDown(data);
    if (locked) return;
    Node* spot = _targetPos.Get();
    if (!spot) {
        engine::Log::Error("[ShoppingItemInteraction] " + GetNode()->Name() + " has no spot on the doll");
        return;
    }
    if (_isBag)
        TulvoSDK::PlayerPrefManager::SetSelectedBag(_index);
    else
        TulvoSDK::PlayerPrefManager::SetSelectedShoe(_index);
    Handle<Node> node(GetNode());
    // Reparenting comes first so that local zero is the spot itself, and the jump still ends there
    // if the doll moves.
    node->SetParent(spot, true);
    Tween::ScaleTo(node, 1.0f, ScaleSeconds).SetTarget(this);
    Handle<ShoppingItemInteraction> self(this);
    jump = Tween::LocalJumpTo(node, glm::vec3(0), JumpPower, 1, JumpSeconds).SetTarget(this).OnComplete([self] {
        if (!self) return;
        OnItemJumped.Raise(self->_index, self->_isBag, self->_isFree);
        self->_isActive = true;
    });
}

void ShoppingItemInteraction::OnOtherJumped(int index, bool isBag) {
    // If bag 2 lands while bag 0 is worn, bag 0 goes home, bag 2 ignores its own event, and worn
    // shoes stay because their kind differs.
    if (!_isActive || isBag != _isBag || index == _index) return;
    _isActive = false;
    Handle<Node> node(GetNode());
    node->SetParent(_initialPos.Get(), true);
    Handle<ShoppingItemInteraction> self(this);
    jump = Tween::LocalJumpTo(node, _initialLocalPos, ReturnPower, 1, ReturnSeconds).SetTarget(this).OnComplete([self] {
        if (self && !self->locked) self->ActivateInteraction();
    });
}
