/*
 * Steps through the gifts with two pieces of state: _giftIndex, the gift whose turn it is, and
 * revealing, which is true from an accepted tap to the end of its reveal. OnPointerDown sets the
 * flag and RevealDone clears it, advances the index and either arms the prop again or raises the
 * final event.
 */
#include "environments/birthday/BirthdayPartyGiftBox.h"

#include "engine/core/Bind.h"
#include "engine/tween/Tween.h"
#include "environments/birthday/EnvironmentBirthdayParty.h"
#include "levelflow/level/LevelManager.h"
#include "meta/Unlocker.h"

using engine::Handle;

namespace {

// Skips an index outside the list and a dead handle, so a short gift list costs only the visuals
// and not the sequence.
void SetActive(const std::vector<engine::Handle<engine::Node>>& nodes, int index, bool on) {
    if (index < 0 || static_cast<size_t>(index) >= nodes.size()) return;
    if (engine::Node* node = nodes[static_cast<size_t>(index)].Get()) node->SetActive(on);
}

}  // namespace

void BirthdayPartyGiftBox::OnEnable() {
    TapInteraction::OnEnable();
    Handle<BirthdayPartyGiftBox> self(this);
    listeners.push_back(EnvironmentBirthdayParty::OnCharactersCome.Subscribe([self] {
        if (!self) return;
        engine::Tween::DelayedCall(ArmDelay, [self] {
            // Checked again after the delay, since a reveal may have begun or the gifts may have
            // run out in the meantime.
            if (!self || self->revealing || self->_giftIndex >= GiftCount) return;
            self->MarkNextGift();
            self->ActivateInteraction();
        }).SetTarget(self.Get());
    }));
    listeners.push_back(Unlocker::OnUnlockscreenDone.Subscribe(engine::Bind(self, &BirthdayPartyGiftBox::RevealDone)));
}

void BirthdayPartyGiftBox::OnDisable() {
    listeners.clear();
    TapInteraction::OnDisable();
}

void BirthdayPartyGiftBox::OnPointerDown(engine::PointerEventData& data) {
    auto* level = LevelManager::Instance();
    // Stands before the base call, so an ignored tap does not reach the base's tap handling.
    if (revealing || _giftIndex >= GiftCount || (level && level->IsInputLocked)) return;
    TapInteraction::OnPointerDown(data);
    DeactivateInteraction();  // one reveal at a time, whatever the template's tap settings
    // Must be set before the reveal starts: RevealDone returns at once while it is false.
    revealing = true;
    if (auto* unlocker = Unlocker::Instance())
        unlocker->Unlock();
    else
        RevealDone();  // no reveal to wait for: the gift opens at once
}

void BirthdayPartyGiftBox::RevealDone() {
    if (!revealing || _giftIndex >= GiftCount) return;
    revealing = false;
    SetActive(_giftsClosed, _giftIndex, false);
    SetActive(_giftsOpen, _giftIndex, true);
    // After the first reveal the index goes from 0 to 1 and the prop is armed again; after the
    // second it becomes 2 and the event follows.
    ++_giftIndex;
    if (auto* level = LevelManager::Instance()) level->ClothIndex = _giftIndex;
    if (_giftIndex < GiftCount) {
        MarkNextGift();
        ActivateInteraction();
        return;
    }
    OnBothGiftsOpened.Raise();
}

void BirthdayPartyGiftBox::MarkNextGift() {
    engine::Node* hand = TutorialHand.Get();
    if (!hand || _giftIndex < 0 || static_cast<size_t>(_giftIndex) >= _giftsClosed.size()) return;
    if (engine::Node* gift = _giftsClosed[static_cast<size_t>(_giftIndex)].Get())
        hand->SetPosition(gift->Position() + glm::vec3(0.5f, -0.5f, -0.2f));
}
