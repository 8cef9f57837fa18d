#pragma once
// The two birthday gifts behind one tap prop, armed 0.5 s after James and Amy have said their piece.
// Each tap opens the clothing reveal (Unlocker::Unlock) for the next gift; the prop stays closed
// while the reveal runs, and the reveal's done event opens that gift, sets LevelManager::ClothIndex
// to the number opened (the second reveal shows card 1) and, after the first, moves the hint hand to
// the second gift and arms the prop again; after the second OnBothGiftsOpened is raised. Taps while
// the input is locked and done events of reveals it did not open change nothing.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "environments/TapInteraction.h"

class BirthdayPartyGiftBox final : public TapInteraction {
public:
    static inline engine::Event<> OnBothGiftsOpened;

    static constexpr int GiftCount = 2;
    static constexpr float ArmDelay = 0.5f;  // seconds after OnCharactersCome

    // Template data
    std::vector<engine::Handle<engine::Node>> _giftsClosed;  // one per gift, in opening order
    std::vector<engine::Handle<engine::Node>> _giftsOpen;

    // State
    int _giftIndex = 0;  // gifts opened

    // Queries
    bool IsRevealing() const { return revealing; }

protected:
    void OnEnable() override;  // the friends' arrival and the reveal's end
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& data) override;

private:
    void RevealDone();
    void MarkNextGift();

    bool revealing = false;
    std::vector<engine::Subscription> listeners;
};
