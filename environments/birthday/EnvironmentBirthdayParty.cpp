/*
 * Links the party's props through static events and popup callbacks, each step starting the next.
 * The wish bubbles' close releases the candle, the blow leads through two timers to FriendsCome,
 * and James's walk leads to the bubbles that release the gift box. The gift box's final event
 * leads to the last bubbles and the next button.
 */
#include "environments/birthday/EnvironmentBirthdayParty.h"

#include "engine/core/Bind.h"
#include "engine/tween/CallAfter.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "environments/DollMover.h"
#include "environments/birthday/BirthdayPartyCandle.h"
#include "environments/birthday/BirthdayPartyGiftBox.h"
#include "framework/config/GameConfig.h"
#include "levelflow/helpers/PopupSpawner.h"
#include "levelflow/level/LevelManager.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

namespace {

// Time for a friend's body to turn upright after the walk.
constexpr float BodyResetSeconds = 0.1f;

}  // namespace

void EnvironmentBirthdayParty::OnEnable() {
    EnvironmentBase::OnEnable();
    if (Node* james = _james.Get()) james->SetActive(false);
    // A party earlier in this game left the index at the last gift; this party's first card is 0.
    if (auto* level = LevelManager::Instance()) level->ClothIndex = 0;
    listeners.push_back(
        BirthdayPartyCandle::OnCandleBlow.Subscribe(engine::Bind(this, &EnvironmentBirthdayParty::OnCandleBlow)));
    listeners.push_back(BirthdayPartyGiftBox::OnBothGiftsOpened.Subscribe(
        engine::Bind(this, &EnvironmentBirthdayParty::OnBothGiftsOpened)));
}

void EnvironmentBirthdayParty::OnDisable() {
    listeners.clear();
    EnvironmentBase::OnDisable();
}

void EnvironmentBirthdayParty::OnEnvironmentAction() {
    EnvironmentBase::OnEnvironmentAction();
    PopupSpawner::Play(_popupWish.Get(), [] { OnWishPopupDisappear.Raise(); });
}

void EnvironmentBirthdayParty::OnCandleBlow() {
    // Counted from the blow, the view returns at 1 s and the friends set off at 2.5 s. With the
    // fallback walk of 1.5 s they arrive at 4 s.
    engine::CallAfter(*this, FocusOffDelay, [](EnvironmentBirthdayParty& self) {
        self.DisableFocusCam();
        Tween::DelayedCall(FriendsDelay, engine::Bind(&self, &EnvironmentBirthdayParty::FriendsCome)).SetTarget(&self);
    });
}

void EnvironmentBirthdayParty::FriendsCome() {
    if (Node* james = _james.Get()) james->SetActive(true);
    Handle<EnvironmentBirthdayParty> self(this);
    // Amy's walk has no follow-up; the party goes on from James's arrival alone. Both walks take
    // the same configured time.
    Walk(_amy.Get(), _amyTargetPos.Get(), {});
    Walk(_james.Get(), _jamesTargetPos.Get(), [self] {
        if (self) PopupSpawner::Play(self->_popupsBeforePresents.Get(), [] { OnCharactersCome.Raise(); });
    });
}

// The friends' hop: the body bobs and tilts as the doll's does, the figure moves over BoyMoveTween.
void EnvironmentBirthdayParty::Walk(Node* figure, Node* target, std::function<void()> arrived) {
    auto* config = TulvoSDK::GameConfig::Instance();
    DefaultTween move = config ? config->Environments.PromNight.BoyMoveTween : DefaultTween{1.5f, engine::Ease::Linear};
    // A missing figure or target still waits out the walk's duration before the callback, so the
    // party goes on at its usual pace.
    if (!figure || !target) {
        Tween::DelayedCall(move.Duration, std::move(arrived)).SetTarget(this);
        return;
    }
    // The hop moves the child while the walk moves the figure itself, so the two tweens do not
    // write the same position. A figure without children glides without a hop.
    Handle<Node> body(figure->ChildCount() > 0 ? figure->Child(0) : nullptr);
    if (body) {
        Tween::LocalMoveAxisTo(body, engine::Axis::Y, DollMover::BobHeight, DollMover::HalfHop)
            .SetLoops(DollMover::HopLoops, engine::LoopType::Yoyo);
        Tween::LocalRotateBy(body, {0, 0, DollMover::TiltDegrees}, DollMover::HalfHop)
            .SetLoops(DollMover::HopLoops, engine::LoopType::Yoyo);
    }
    Tween::LocalMoveTo(figure, target->LocalPosition(), move.Duration)
        .SetEase(move.Ease)
        .OnComplete([body, arrived = std::move(arrived)] {
            // The hop can end with the body tilted, so its local rotation is brought back to zero.
            if (body) Tween::LocalRotateTo(body, glm::vec3(0), BodyResetSeconds);
            // The callback may be empty, as it is for Amy.
            if (arrived) arrived();
        });
}

void EnvironmentBirthdayParty::OnBothGiftsOpened() {
    PopupSpawner::Play(_popupsAfterPresents.Get(), engine::Bind(this, &EnvironmentBirthdayParty::ActivateNextButton));
}
