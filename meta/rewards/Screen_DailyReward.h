#pragma once
// The daily reward calendar ("Screen_DailyReward"): one tile a day in day order. The tile after the
// last claimed one is Ready on a new day of the year and Next on the day of the last claim (taken
// early with a rewarded video); a coin reward can be doubled with a video. While open the screen holds
// the settings, hand, input and diary locks; only its close button, shown 1 s after a claim, releases
// them. It does not open once every tile is claimed, so it never holds the locks with no way out.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/ui/graphics/Text.h"
#include "framework/buttons/ExtendedButton.h"
#include "framework/screens/ScreenBase.h"
#include "meta/rewards/DailyRewardItem.h"

class Screen_DailyReward final : public TulvoSDK::ScreenBase {
public:
    static constexpr float CloseButtonDelay = 1.0f;  // seconds after a claim
    static constexpr const char* CloseLabel = "关闭";

    // Scene wiring
    std::vector<engine::Handle<DailyRewardItem>> _dailyRewardItems;  // in day order
    engine::Handle<TulvoSDK::ExtendedButton> _GetButton;             // claims, later closes
    engine::Handle<engine::Text> _GetButtonText;
    std::string _claimSprite, _closeSprite;
    std::string _claimLabel = "领取";  // the claim label of _GetButton
    engine::Handle<TulvoSDK::ExtendedButton> _DoubleButton;
    engine::Handle<engine::Node> _rvGO;

    // Commands
    void Open() override;  // refused, with a log line, once every tile is claimed
    void InitRewards();
    eRewardState GetRewardState(int index);  // also prepares the buttons for a Ready tile
    void OnCloseButton();

    // Queries
    DailyRewardItem* TargetReward() const { return targetReward.Get(); }
    int TileCount() const;       // the tiles that have a reward
    bool HasRewardLeft() const;  // a tile is still to claim
    static int TodayOfYear();    // 1 to 366, local time

protected:
    void Awake() override;  // a reward list shorter than the tiles is a content error
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClaim();
    void SetLocks(bool locked);

    engine::Handle<DailyRewardItem> targetReward;
    engine::Subscription dateChanged, claimed;
};
