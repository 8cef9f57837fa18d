/*
 * Derives every tile's state from two stored values, the last claimed index and the day of that
 * claim, and keeps no progress of its own. OnEnable takes the locks, builds the tiles and
 * subscribes. A claim then comes back twice: first as OnClaim, which turns the get button into the
 * close button, then as the date change, which rebuilds the tiles. OnCloseButton ends the visit by
 * releasing the locks and closing.
 */
#include "meta/rewards/Screen_DailyReward.h"

#include <algorithm>

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/platform/Clock.h"
#include "engine/tween/CallAfter.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "framework/config/GameConfig.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/helpers/BraloExtensions.h"
#include "levelflow/level/LevelManager.h"
#include "shell/ad/AD.h"
#include "shell/config/GameTest.h"
#include "shell/stats/MyGameTj.h"

using engine::Handle;
using engine::Log;
using TulvoSDK::PlayerPrefManager;

namespace {
const std::vector<DailyRewardsEditor::RewardData>& Rewards() {
    // Static, so the returned reference stays valid when there is no config; the calendar then
    // counts 0 tiles.
    static const std::vector<DailyRewardsEditor::RewardData> none;
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? config->DailyRewards.Rewards : none;
}
}  // namespace

// yearDay starts at 0, so 1 January gives 1.
int Screen_DailyReward::TodayOfYear() { return engine::Clock::LocalNow().yearDay + 1; }

int Screen_DailyReward::TileCount() const {
    // 7 tiles with 5 rewards count as 5, which keeps both lists within range in InitRewards.
    return static_cast<int>(std::min(_dailyRewardItems.size(), Rewards().size()));
}

// With 7 tiles a stored index of 5 gives 6 < 7, one reward left; a stored 6 gives 7 < 7, none.
bool Screen_DailyReward::HasRewardLeft() const { return PlayerPrefManager::LastRewardIndex() + 1 < TileCount(); }

void Screen_DailyReward::Awake() {
    ScreenBase::Awake();
    if (Rewards().size() < _dailyRewardItems.size()) {
        Log::Error("[Screen_DailyReward] DailyRewards.Rewards has " + std::to_string(Rewards().size()) +
                   " entries for " + std::to_string(_dailyRewardItems.size()) +
                   " tiles: the tiles without a reward stay hidden");
        // With 5 rewards for 7 tiles this hides indexes 5 and 6, the ones InitRewards does not
        // reach.
        for (size_t i = Rewards().size(); i < _dailyRewardItems.size(); ++i)
            if (auto* tile = _dailyRewardItems[i].Get()) tile->GetNode()->SetActive(false);
    }
}

void Screen_DailyReward::Open() {
    if (!HasRewardLeft()) {
        Log::Warning("[Screen_DailyReward] every tile is claimed: the calendar stays closed");
        return;
    }
    ScreenBase::Open();
}

void Screen_DailyReward::OnEnable() {
    SetLocks(true);
    // Built once directly, because the subscription below reports only later date changes.
    InitRewards();
    dateChanged =
        PlayerPrefManager::OnLastRewardDateChanged.Subscribe(engine::Bind(this, &Screen_DailyReward::InitRewards));
    claimed = DailyRewardItem::OnClaim.Subscribe(engine::Bind(this, &Screen_DailyReward::OnClaim));
}

void Screen_DailyReward::OnDisable() {
    dateChanged = {};
    claimed = {};
}

void Screen_DailyReward::SetLocks(bool locked) {
    auto* level = LevelManager::Instance();
    if (!level) return;
    level->IsSettingsOpen = locked;
    level->IsDiaryLock = locked;
    if (locked) {
        level->LockHand();
        level->LockInput();
    } else {
        level->UnlockHand();
        level->UnlockInput();
    }
}

// ---------------------------------------------------------------------------------------------------
// Tiles

eRewardState Screen_DailyReward::GetRewardState(int index) {
    // With 2 stored, tiles 0 to 2 are Taken, tile 3 is Next if the claim was today and otherwise
    // Ready, and tiles from 4 on are Normal. At most one index can be Ready, so the shared buttons
    // have a single target.
    const int last = PlayerPrefManager::LastRewardIndex();
    eRewardState state =
        index == last + 1
            ? (PlayerPrefManager::LastRewardDate() == TodayOfYear() ? eRewardState::Next : eRewardState::Ready)
            : (index > last ? eRewardState::Normal : eRewardState::Taken);
    // An index outside the list gives a null tile instead of a read past the end; the button
    // actions below test their handle before claiming.
    DailyRewardItem* tile =
        index >= 0 && index < static_cast<int>(_dailyRewardItems.size()) ? _dailyRewardItems[index].Get() : nullptr;
    if (state == eRewardState::Ready) {
        targetReward = tile;
        Handle<DailyRewardItem> target(tile);
        if (auto* get = _GetButton.Get()) {
            get->ResetState();
            if (auto* image = get->GetNode()->GetComponent<engine::Image>()) image->SetSprite(_claimSprite);
            if (auto* label = _GetButtonText.Get()) label->SetText(_claimLabel);
            get->Setup([target] {
                if (target) target->Claim();
            });
        }
        bool coin = index < static_cast<int>(Rewards().size()) &&
                    Rewards()[index].RewardType == DailyRewardsEditor::eRewardType::Coin;
        if (auto* twice = _DoubleButton.Get()) {
            twice->ResetState();
            // The tap only opens the video; the double claim waits for the callback.
            twice->Setup([target] {
                Kesh::AD::OpenVideo(DailyRewardItem::VideoPlacement, [target] {
                    if (target) target->ClaimDouble();
                });
            });
            // A day with an item is not offered twice, so the coin test comes first and spares the
            // question to the ad side.
            bool offer = coin && Kesh::AD::IsVideoReady(DailyRewardItem::VideoPlacement, true);
            twice->GetNode()->SetActive(offer);
            if (offer) {
                Kesh::MyGameTj::VideoShow(DailyRewardItem::VideoPlacement);
                if (auto* rv = _rvGO.Get()) rv->SetActive(Kesh::GameTest::IsVideoIconShow());
            }
        }
    } else if (state == eRewardState::Next) {
        // Leaves the get button alone: right after a claim the rebuild comes through here while
        // OnClaim's change to a close button is still pending.
        if (auto* twice = _DoubleButton.Get()) twice->GetNode()->SetActive(false);
    }
    return state;
}

void Screen_DailyReward::InitRewards() {
    const int count = TileCount();
    for (int i = 0; i < count; ++i) {
        // Called even when the tile's handle is empty, because it also prepares the shared
        // buttons.
        eRewardState state = GetRewardState(i);
        if (auto* tile = _dailyRewardItems[static_cast<size_t>(i)].Get())
            tile->Init(i, Rewards()[static_cast<size_t>(i)], state);
    }
}

// ---------------------------------------------------------------------------------------------------
// Claims and closing

void Screen_DailyReward::OnClaim() {
    Log::Error("OnClaim");
    if (auto* twice = _DoubleButton.Get()) twice->GetNode()->SetActive(false);
    auto* get = _GetButton.Get();
    if (!get) return;
    // The claim action is taken off before the button shrinks, so a tap during the animation
    // cannot claim again.
    get->ResetState();
    BraloExtensions::ScaleDown(get->GetNode());
    engine::CallAfter(*this, CloseButtonDelay, [](Screen_DailyReward& self) {
        if (!self._GetButton) return;
        auto* button = self._GetButton.Get();
        // The label and sprite are swapped while the node is inactive, so the claim button is not
        // seen changing into the close button. The close action is set last, after the reset.
        button->GetNode()->SetActive(false);
        if (auto* label = self._GetButtonText.Get()) label->SetText(CloseLabel);
        if (auto* image = button->GetNode()->GetComponent<engine::Image>()) image->SetSprite(self._closeSprite);
        BraloExtensions::ScaleUp(button->GetNode());
        button->ResetState();
        button->Setup(engine::Bind(&self, &Screen_DailyReward::OnCloseButton));
    });
}

void Screen_DailyReward::OnCloseButton() {
    Log::Error("OnCloseButton");
    // Pairs with the SetLocks(true) of OnEnable; OnDisable ends the subscriptions but does not
    // unlock.
    SetLocks(false);
    Close();
}
