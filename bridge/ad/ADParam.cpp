/*
 * Converts ad JSON to records and back through the Fields walk; reading reports malformed text
 * through an optional flag, and the getters map raw numbers onto the ad enums.
 */
#include "bridge/ad/ADParam.h"

#include "bridge/BridgeText.h"
#include "engine/platform/storage/Json.h"

namespace Zeph {

using R = BridgeText;

std::string Error::ToString() const { return engine::Json::Dump(RecordWriter::Write(*this)); }

ADParam ADParam::FromJson(std::string_view text, bool* malformed) {
    ADParam p;
    if (malformed) *malformed = false;
    // Blank text does not count as malformed: the flag stays false and the default record comes
    // back, whose adResult of 1 reads as Failed.
    if (R::IsBlank(text)) return p;
    auto j = R::ParseObject(text);
    if (!j) {
        if (malformed) *malformed = true;
        return p;
    }
    ReadFields(*j, p);
    return p;
}

ADResult ADParam::GetResult() const {
    if (adResult == 0) return ADResult::Success;
    if (adResult == 1) return ADResult::Failed;
    return ADResult::NotReady;
}

ADRewardStatus ADParam::GetRewardStatus() const {
    if (rewardStatus >= 1 && rewardStatus <= 4) return static_cast<ADRewardStatus>(rewardStatus);
    return ADRewardStatus::NoReward;
}

std::string ADParam::ToString() const { return engine::Json::Dump(RecordWriter::Write(*this)); }

std::string AdRect::ToJson() const { return engine::Json::Dump(RecordWriter::Write(*this)); }

}  // namespace Zeph
