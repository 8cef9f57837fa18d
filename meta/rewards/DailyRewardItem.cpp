/*
 * Init puts a tile into the state that Screen_DailyReward worked out and gives its button a
 * matching action; it runs again whenever the screen rebuilds its tiles. Claims from the tile or
 * from the screen's buttons meet in Pay, which announces the claim, hands out the reward and then
 * stores the day. That store leads back to the screen, which rebuilds the tiles.
 */
#include "meta/rewards/DailyRewardItem.h"

#include "engine/core/Bind.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/buttons/StarController.h"
#include "meta/rewards/Screen_DailyReward.h"
#include "shell/ad/AD.h"
#include "shell/config/GameTest.h"
#include "shell/stats/MyGameTj.h"

using engine::Handle;
using RewardType = DailyRewardsEditor::eRewardType;

namespace {
void Show(const Handle<engine::Node>& node, bool shown) {
    if (auto* n = node.Get()) n->SetActive(shown);
}
}  // namespace

std::string DailyRewardItem::DayLabel(int dayIndex) {
    std::string label = myformat;
    // Index 0 becomes day 1. The 3 is the length of the placeholder, which myformat must contain:
    // without it find returns npos and replace throws.
    label.replace(label.find("{0}"), 3, std::to_string(dayIndex + 1));
    return label;
}

void DailyRewardItem::Init(int dayIndex, const DailyRewardsEditor::RewardData& rewardData, eRewardState rewardState) {
    _index = dayIndex;
    _rewardData = rewardData;
    state = rewardState;
    if (auto* day = _dayText.Get()) day->SetText(DayLabel(dayIndex));
    bool coin = rewardData.RewardType == RewardType::Coin;
    if (auto* reward = _rewardText.Get()) reward->SetText(coin ? "+" + std::to_string(rewardData.RewardAmount) : "");
    if (!coin)
        if (auto* image = _itemImage.Get()) image->SetSprite(rewardData.RewardItem);
    Show(_coinReward, coin);
    Show(_itemReward, !coin);

    // The ad side is asked only for a Next tile; the result decides both the video mark and the
    // button's action.
    bool videoReady = rewardState == eRewardState::Next && Kesh::AD::IsVideoReady(VideoPlacement, true);
    Show(_collectedImage, rewardState == eRewardState::Taken);
    Show(_rays, rewardState == eRewardState::Ready);
    Show(_frame, rewardState == eRewardState::Ready || rewardState == eRewardState::Next);
    Show(_RV, videoReady);

    auto* button = _selfButton.Get();
    if (!button) return;
    // Reset first because the tile may have been set up before; after that only a Ready tile, or a
    // Next tile with a video, gets an action.
    button->ResetState();
    Handle<DailyRewardItem> self(this);
    if (rewardState == eRewardState::Ready) {
        button->Setup(engine::Bind(self, &DailyRewardItem::Claim));
    } else if (videoReady) {
        button->Setup([self] { Kesh::AD::OpenVideo(VideoPlacement, engine::Bind(self, &DailyRewardItem::Claim)); });
        Show(rvicon, Kesh::GameTest::IsVideoIconShow());
        Kesh::MyGameTj::VideoShow(VideoPlacement);
    }
}

void DailyRewardItem::Claim() { Pay(1); }

void DailyRewardItem::ClaimDouble() { Pay(2); }

void DailyRewardItem::Pay(int coinMultiplier) {
    OnClaim.Raise();
    if (_rewardData.RewardType == RewardType::Coin) {
        if (auto* stars = StarController::Instance())
            stars->MoveStarsUI(GetNode(), _rewardData.RewardAmount * coinMultiplier, {}, true);
    } else if (auto* prefs = TulvoSDK::PlayerPrefManager::Instance()) {
        prefs->SaveClothData(_rewardData.RewardItem, true, true);
    }
    if (auto* button = _selfButton.Get()) button->ResetState();
    // The index must be stored before the date, since the screen rebuilds on the date change and
    // reads both. With 2 stored and tile 3 claimed, the other order would show tile 3 as Next
    // instead of Taken.
    TulvoSDK::PlayerPrefManager::SetLastRewardIndex(_index);
    TulvoSDK::PlayerPrefManager::SetLastRewardDate(Screen_DailyReward::TodayOfYear());
}
