#include "bridge/core/CoreAnswers.h"

namespace Zeph {

std::string WireKey(SurveyAnswer key) {
    switch (key) {
        case SurveyAnswer::Close:
            return "close";
        case SurveyAnswer::QueryPopList:
            return "queryPopList";
        case SurveyAnswer::DownComplete:
            return "downComplete";
    }
    return "";
}

std::string WireKey(AccountAnswer key) {
    switch (key) {
        case AccountAnswer::Update:
            return "update";
        case AccountAnswer::GetInfo:
            return "getinfo";
        case AccountAnswer::Login:
            return "login";
        case AccountAnswer::Report:
            return "report";
        case AccountAnswer::Bind:
            return "bind";
        case AccountAnswer::GetTime:
            return "getTime";
        case AccountAnswer::Aes:
            return "aes";
        case AccountAnswer::Mail:
            return "mail";
        case AccountAnswer::Black:
            return "black";
        case AccountAnswer::LoginNotice:
            return "loginNotice";
        case AccountAnswer::GameNotice:
            return "gameNotice";
        case AccountAnswer::Exchange:
            return "exchange";
        case AccountAnswer::InviteShare:
            return "inviteShare";
        case AccountAnswer::InviteAward:
            return "inviteAward";
        case AccountAnswer::GiftPanel:
            return "giftPanel";
        case AccountAnswer::GiftShare:
            return "giftShare";
        case AccountAnswer::GiftEnter:
            return "giftEnter";
        case AccountAnswer::GiftAward:
            return "giftAward";
        case AccountAnswer::UpdateWxInfo:
            return "updateWxInfo";
        case AccountAnswer::RankConfig:
            return "rankConfig";
        case AccountAnswer::RankUpScore:
            return "rankUpScore";
        case AccountAnswer::RankList:
            return "rankList";
        case AccountAnswer::Lock:
            return "lock";
    }
    return "";
}

std::string WireKey(PushAnswer key) { return key == PushAnswer::Subscribe ? "subscribe" : "cancel"; }

std::string WireKey(CallBackType key) { return std::to_string(static_cast<int>(key)); }

}  // namespace Zeph
