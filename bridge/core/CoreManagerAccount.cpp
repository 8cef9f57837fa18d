/*
 * Sends account requests to the platform and brings their answers back to the callers. A request
 * first queues its callback in accountAnswers under an AccountAnswer key and then passes its
 * arguments to mInterface. The answer returns as one text to ReportUserDataCallBack, which reads
 * the key from its front and pops the callback that waits there. Queueing has to come first, so
 * that an answer arriving during the call already finds its callback. The account level and
 * information go another way: each has a single field, and AccountLevelCallBack tells the two
 * answers apart by their braces.
 */
#include "bridge/BridgeText.h"
#include "bridge/core/CoreAnswers.h"
#include "bridge/core/CoreManager.h"

// The core manager's account system: login, query, report and the other account actions, each
// answered under its key, and the account level and information.
namespace Zeph {

using R = BridgeText;

// ---- Account system

void CoreManager::ReportUserData(const std::string& openId, const std::string& json, ResultCallback callback) {
    // The key chosen here must match the one at the front of the answer text. Under a different
    // key the answer would find no callback, or that of another request.
    accountAnswers.Push(AccountAnswer::Update, std::move(callback));
    mInterface->ReportUserData(json);
}
void CoreManager::GetReportUserData(const std::string& openId, ResultCallback callback) {
    accountAnswers.Push(AccountAnswer::GetInfo, std::move(callback));
    mInterface->GetReportUserData();
}
void CoreManager::gameSystemLogin(const std::string& openId, int lv, int level, int gold, AccountType accountType,
                                  const std::string& itemList, const std::string& wxName, const std::string& wxHead,
                                  ResultCallback callback) {
    accountAnswers.Push(AccountAnswer::Login, std::move(callback));
    // The three leading texts stay empty in a login; openId identifies the player and goes near
    // the end of the list. The order differs from this method's own parameters, and swapped texts
    // would still compile, so compare the positions when changing this call.
    mInterface->gameSystemLogin("", "", "", lv, level, gold, static_cast<int>(accountType), itemList, openId, wxName,
                                wxHead);
}
void CoreManager::gameSystemLogin(const std::string& openId, int lv, int level, int gold, AccountType accountType,
                                  const JavaMap& itemList, const std::string& wxName, const std::string& wxHead,
                                  ResultCallback callback) {
    // Repeats the steps of the text form, because the item list goes to an mInterface call that
    // takes a map. Keep the two bodies alike.
    accountAnswers.Push(AccountAnswer::Login, std::move(callback));
    mInterface->gameSystemLogin("", "", "", lv, level, gold, static_cast<int>(accountType), itemList, openId, wxName,
                                wxHead);
}
void CoreManager::gameSystemLogin(const std::string& openId, int lv, int level, int gold, AccountType accountType,
                                  const std::string& itemList, const std::string& wxName, const std::string& wxHead,
                                  bool /*force*/, ResultCallback callback) {
    // Queues nothing itself. The form called here does that, and a second Push would leave one
    // callback waiting without an answer.
    gameSystemLogin(openId, lv, level, gold, accountType, itemList, wxName, wxHead, std::move(callback));
}
void CoreManager::gameSystemQuery(const std::string& loginId, ResultCallback callback) {
    // The zeros stand for lv, level and gold. The std::string() is the empty item list, given as a
    // text object from which the JavaArg parameter can be built.
    gameSystemQuery(loginId, "", "", "", 0, 0, 0, AccountType::Travel, std::string(), "", "", "", std::move(callback));
}
void CoreManager::gameSystemQuery(const std::string& loginId, int lv, int level, int gold, AccountType accountType,
                                  const std::string& itemList, ResultCallback callback) {
    // Passes the caller's numbers and item list through, and leaves password, mail, user name and
    // the three wx texts empty.
    gameSystemQuery(loginId, "", "", "", lv, level, gold, accountType, itemList, "", "", "", std::move(callback));
}
void CoreManager::gameSystemQuery(const std::string& loginId, const std::string& pwd, const std::string& email,
                                  const std::string& userName, int lv, int level, int gold, AccountType accountType,
                                  const JavaArg& itemList, const std::string& wxId, const std::string& wxName,
                                  const std::string& wxHead, ResultCallback callback) {
    // Shares the Login key with gameSystemLogin, so a query and a login that are under way
    // together draw on the same queue. Their answers are told apart by order alone.
    accountAnswers.Push(AccountAnswer::Login, std::move(callback));
    mInterface->gameSystemQuery(loginId, pwd, email, userName, lv, level, gold, static_cast<int>(accountType), itemList,
                                wxId, wxName, wxHead);
}
void CoreManager::gameSystemReport(const std::string& loginId, int lv, int level, int gold, const std::string& itemList,
                                   ResultCallback callback) {
    // The two empty texts are goldLog and toolLog. The callback is queued in the form called here.
    gameSystemReport(loginId, lv, level, gold, itemList, "", "", std::move(callback));
}
void CoreManager::gameSystemReport(const std::string& loginId, int lv, int level, int gold, const std::string& itemList,
                                   const std::string& goldLog, const std::string& toolLog, ResultCallback callback) {
    // The Report key covers the text form and the map form, since their answers carry the same
    // key.
    accountAnswers.Push(AccountAnswer::Report, std::move(callback));
    mInterface->gameSystemReport(loginId, lv, level, gold, itemList, goldLog, toolLog);
}
void CoreManager::gameSystemReport(const std::string& loginId, int lv, int level, int gold, const JavaMap& itemList,
                                   const std::string& goldLog, const std::string& toolLog, ResultCallback callback) {
    accountAnswers.Push(AccountAnswer::Report, std::move(callback));
    mInterface->gameSystemReport(loginId, lv, level, gold, itemList, goldLog, toolLog);
}
void CoreManager::gameSystemExchangeData(const std::string& loginId, const std::string& data, ResultCallback callback) {
    // From here to gameSystemLockLogin the pattern stays the same, with a separate key for each
    // action. Where nothing answers, the callback stays queued under its own key and does not
    // stand in the way of logins or reports.
    accountAnswers.Push(AccountAnswer::Exchange, std::move(callback));
    mInterface->gameSystemExchangeData(loginId, data);
}
void CoreManager::gameSystemInviteShare(const std::string& loginId, ResultCallback callback) {
    accountAnswers.Push(AccountAnswer::InviteShare, std::move(callback));
    mInterface->gameSystemInviteShare(loginId);
}
void CoreManager::gameSystemInviteAward(const std::string& loginId, const std::string& inviteId,
                                        ResultCallback callback) {
    accountAnswers.Push(AccountAnswer::InviteAward, std::move(callback));
    mInterface->gameSystemInviteAward(loginId, inviteId);
}
void CoreManager::gameSystemGiftPanel(const std::string& loginId, ResultCallback callback) {
    accountAnswers.Push(AccountAnswer::GiftPanel, std::move(callback));
    mInterface->gameSystemGiftPanel(loginId);
}
void CoreManager::gameSystemGiftShare(const std::string& loginId, const std::string& giftId, ResultCallback callback) {
    accountAnswers.Push(AccountAnswer::GiftShare, std::move(callback));
    mInterface->gameSystemGiftShare(loginId, giftId);
}
void CoreManager::gameSystemGiftEnter(const std::string& loginId, const std::string& giftId, ResultCallback callback) {
    accountAnswers.Push(AccountAnswer::GiftEnter, std::move(callback));
    mInterface->gameSystemGiftEnter(loginId, giftId);
}
void CoreManager::gameSystemGiftAward(const std::string& loginId, const std::string& giftId, ResultCallback callback) {
    accountAnswers.Push(AccountAnswer::GiftAward, std::move(callback));
    mInterface->gameSystemGiftAward(loginId, giftId);
}
void CoreManager::gameSystemUpdateWxInfo(const std::string& loginId, const std::string& wxName,
                                         const std::string& wxHead, ResultCallback callback) {
    accountAnswers.Push(AccountAnswer::UpdateWxInfo, std::move(callback));
    mInterface->gameSystemUpdateWxInfo(loginId, wxName, wxHead);
}
void CoreManager::gameSystemGetRankConfig(const std::string& loginId, ResultCallback callback) {
    accountAnswers.Push(AccountAnswer::RankConfig, std::move(callback));
    mInterface->gameSystemGetRankConfig(loginId);
}
void CoreManager::gameSystemUpdateRankScore(const std::string& loginId, const std::string& rankId, int score,
                                            ResultCallback callback) {
    // The score goes out as given, without a range check, and the stored result is whatever the
    // answer reports.
    accountAnswers.Push(AccountAnswer::RankUpScore, std::move(callback));
    mInterface->gameSystemUpdateRankScore(loginId, rankId, score);
}
void CoreManager::gameSystemGetRankList(const std::string& loginId, const std::string& rankId,
                                        ResultCallback callback) {
    accountAnswers.Push(AccountAnswer::RankList, std::move(callback));
    mInterface->gameSystemGetRankList(loginId, rankId);
}
void CoreManager::gameSystemLockLogin(const std::string& loginId, ResultCallback callback) {
    accountAnswers.Push(AccountAnswer::Lock, std::move(callback));
    mInterface->gameSystemLockLogin(loginId);
}
void CoreManager::gameSystemShareAppMessage(const GameSystemShareInfo& info) {
    // The record crosses as one text built by ToString. No callback is queued, because the method
    // takes none.
    mInterface->gameSystemShareAppMessage(info.ToString());
}
void CoreManager::gameSystemBind(const std::string& loginId, const std::string& accountId,
                                 const std::string& verifyCode, const std::string& accountHead,
                                 const std::string& accountName, AccountType accountType, ResultCallback callback) {
    accountAnswers.Push(AccountAnswer::Bind, std::move(callback));
    // The enum crosses the bridge as its number, so the values of AccountType are part of the
    // agreement with the Java side. Renumbering them would change the meaning of requests without
    // a compile error.
    mInterface->gameSystemBind(loginId, accountId, verifyCode, accountHead, accountName, static_cast<int>(accountType));
}
void CoreManager::setGameSystemUrl(const std::string& url, const std::string& version) {
    // A plain setting without an answer, hence no Push.
    mInterface->setGameSystemUrl(url, version);
}
void CoreManager::gameSystemGetServerTime(ResultCallback callback) {
    // The time reaches the caller through the account queue. GetServerTime uses the field
    // dataCallFun, so the two do not disturb each other.
    accountAnswers.Push(AccountAnswer::GetTime, std::move(callback));
    mInterface->gameSystemGetServerTime();
}
void CoreManager::gameSystemFlushAesKey(ResultCallback callback) {
    accountAnswers.Push(AccountAnswer::Aes, std::move(callback));
    mInterface->gameSystemFlushAesKey();
}
void CoreManager::GetMailConfig(ResultCallback callback) {
    // The mail, black list and two notice requests have a key each, so they can be sent one after
    // another without waiting in between.
    accountAnswers.Push(AccountAnswer::Mail, std::move(callback));
    mInterface->GetMailConfig();
}
void CoreManager::GetBlackConfig(ResultCallback callback) {
    accountAnswers.Push(AccountAnswer::Black, std::move(callback));
    mInterface->GetBlackConfig();
}
void CoreManager::GetLoginNoticeConfig(ResultCallback callback) {
    accountAnswers.Push(AccountAnswer::LoginNotice, std::move(callback));
    mInterface->GetLoginNoticeConfig();
}
void CoreManager::GetGameNoticeConfig(ResultCallback callback) {
    accountAnswers.Push(AccountAnswer::GameNotice, std::move(callback));
    mInterface->GetGameNoticeConfig();
}
void CoreManager::GetAccountLevel(ResultCallback callback) {
    // Stored before the request goes out, for the same reason as the queued callbacks.
    _accountLevelCallBack = std::move(callback);
    mInterface->GetAccountLevel();
}
void CoreManager::GetAccountInfo(AccountInfoCallback callback) {
    _accountInfoCallBack = std::move(callback);
    mInterface->GetAccountInfo();
}

// ---- Answers

void CoreManager::ReportUserDataCallBack(const std::string& info) {
    Log(Tag, "CoreManager GameParam ReportUserDataCallBack info = " + info);
    auto pieces = R::Split(info, '#', 3);
    // Makes the indexes 0 to 2 valid for a short answer. The text "lock" alone gives the key
    // "lock" and two empty pieces.
    pieces.resize(3);
    // A reference into pieces, valid because the vector does not change any more below.
    const std::string& json = pieces[2];
    // The check affects the log only. The caller still gets the text as it came and has to be
    // ready for content that does not parse.
    if (!R::ParseObject(json)) Log(Tag, "CoreManager GameParam ReportUserDataCallBack 返回的数据非json格式");
    // Anything but the exact text "false" counts as success, an empty flag included. For
    // "lock#false#{}" the callback under "lock" gets false and "{}". An answer whose key has no
    // callback waiting ends here without a call.
    if (auto callback = accountAnswers.Pop(pieces[0])) callback(pieces[1] != "false", json);
}

// Sorts one answer text into three cases: empty means failure, text with both braces is the
// account information, and the rest is the level.
void CoreManager::AccountLevelCallBack(const std::string& lev) {
    auto level = TakeAnswer(_accountLevelCallBack);
    auto info = TakeAnswer(_accountInfoCallBack);
    // Failure is reported to whichever callbacks were set: the level as the text "-1", the
    // information as a JSON null.
    if (lev.empty()) {
        if (level) level(false, "-1");
        if (info) info(false, nullptr);
        return;
    }
    // The level is plain text, so braces mark the information. "12" goes on to the level callback
    // below, while {"lv":12} is parsed here.
    if (lev.find('{') != std::string::npos && lev.find('}') != std::string::npos) {
        // The last argument turns exceptions off. Bad input then gives a discarded value, which
        // the next line tests, and no exception leaves this handler.
        auto j = nlohmann::json::parse(lev, nullptr, false);
        if (j.is_discarded()) {
            Log(Tag, "AccountLevelCallBack: the account information is not JSON");
            if (info) info(false, nullptr);
        } else if (info) {
            info(true, j);
        }
        return;
    }
    // The level is passed on as text, without a check that it is a number.
    if (level) level(true, lev);
}

}  // namespace Zeph
