#pragma once
// One tile of the daily reward calendar: its day label, its reward (coins or a piece of clothing), the
// marks of its state, and its own button. A claim pays the reward and moves the calendar one day on.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/buttons/ExtendedButton.h"
#include "framework/config/ConfigSections.h"

enum class eRewardState { Taken = 0, Ready = 1, Next = 2, Normal = 3 };

class DailyRewardItem final : public engine::Behaviour {
public:
    static inline engine::Event<> OnClaim;  // at the start of every claim
    static constexpr const char* myformat = "第{0}天";
    static constexpr const char* VideoPlacement = "sign_mfzs";

    // Scene wiring
    engine::Handle<TulvoSDK::ExtendedButton> _selfButton;
    engine::Handle<engine::Text> _dayText;
    engine::Handle<engine::Text> _rewardText;
    engine::Handle<engine::Node> _coinReward, _itemReward;
    engine::Handle<engine::Image> _itemImage;
    engine::Handle<engine::Node> _collectedImage, _rays, _frame, _RV, rvicon;

    // Commands
    void Init(int dayIndex, const DailyRewardsEditor::RewardData& rewardData, eRewardState rewardState);
    void Claim();        // the day's reward
    void ClaimDouble();  // twice the coins; the same item

    // Queries
    int Index() const { return _index; }
    eRewardState State() const { return state; }
    const DailyRewardsEditor::RewardData& Reward() const { return _rewardData; }
    static std::string DayLabel(int dayIndex);  // "第{0}天" with index + 1

private:
    void Pay(int coinMultiplier);

    DailyRewardsEditor::RewardData _rewardData;
    int _index = 0;
    eRewardState state = eRewardState::Normal;
};
