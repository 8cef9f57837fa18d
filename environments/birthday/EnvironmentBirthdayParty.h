#pragma once
// The birthday party: greeting texts float up while the wish bubbles play; when they close the candle
// is armed. The candle's blow brings the view back 1 s later and James and Amy 1.5 s after that (they
// hop to their places over Environments.PromNight.BoyMoveTween); James's arrival plays the bubbles
// before the presents, whose close arms the gift box; after both gifts' reveals the last bubbles play
// and the next button follows their close. Enabling sets LevelManager::ClothIndex to 0, so each party
// reveals cards 0 and 1.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "environments/EnvironmentBase.h"

class PopupSpawner;

class EnvironmentBirthdayParty final : public EnvironmentBase {
public:
    static inline engine::Event<> OnWishPopupDisappear;
    static inline engine::Event<> OnCharactersCome;  // the bubbles before the presents have closed

    static constexpr float FocusOffDelay = 1;    // seconds after the blow
    static constexpr float FriendsDelay = 1.5f;  // seconds after the view returns

    // Template data
    engine::Handle<engine::Node> _james;  // child 0 of each figure is its body
    engine::Handle<engine::Node> _jamesTargetPos;
    engine::Handle<engine::Node> _amy;
    engine::Handle<engine::Node> _amyTargetPos;
    engine::Handle<PopupSpawner> _popupWish;
    engine::Handle<PopupSpawner> _popupsBeforePresents;
    engine::Handle<PopupSpawner> _popupsAfterPresents;

protected:
    void OnEnable() override;  // James off; the blow and the gifts
    void OnDisable() override;
    void OnEnvironmentAction() override;

private:
    void OnCandleBlow();
    void FriendsCome();
    void Walk(engine::Node* figure, engine::Node* target, std::function<void()> arrived);
    void OnBothGiftsOpened();

    std::vector<engine::Subscription> listeners;
};
