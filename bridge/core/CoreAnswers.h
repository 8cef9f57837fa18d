#pragma once
// The keys under which the core manager's answers come back from the Java side, one enum per kind
// of answer; each key's text stays exactly what the Java side sends. Callbacks wait under their key,
// first in first out.
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "bridge/core/CoreRecords.h"

namespace Zeph {

// The question and survey pages (GetQuestionDataCallBack, GetSurveyDataCallBack).
enum class SurveyAnswer { Close, QueryPopList, DownComplete };

// The account system (ReportUserDataCallBack).
enum class AccountAnswer {
    Update,
    GetInfo,
    Login,
    Report,
    Bind,
    GetTime,
    Aes,
    Mail,
    Black,
    LoginNotice,
    GameNotice,
    Exchange,
    InviteShare,
    InviteAward,
    GiftPanel,
    GiftShare,
    GiftEnter,
    GiftAward,
    UpdateWxInfo,
    RankConfig,
    RankUpScore,
    RankList,
    Lock
};

// The push service (PushCallBack); one of each waits at a time.
enum class PushAnswer { Subscribe, Cancel };

std::string WireKey(SurveyAnswer key);
std::string WireKey(AccountAnswer key);
std::string WireKey(PushAnswer key);
std::string WireKey(CallBackType key);  // the points orders (GetIntegralDataCallBack): the type's number

template <class Key, class Callback>
class AnswerQueues {
public:
    void Push(Key key, Callback callback) { queues[WireKey(key)].push_back(std::move(callback)); }
    // The oldest callback waiting under the key as it came on the wire; empty when none waits.
    Callback Pop(const std::string& wireKey) {
        auto it = queues.find(wireKey);
        if (it == queues.end() || it->second.empty()) return nullptr;
        Callback callback = std::move(it->second.front());
        it->second.pop_front();
        return callback;
    }

private:
    std::map<std::string, std::deque<Callback>> queues;
};

// The callback a one-slot request left, leaving the slot empty, so a second answer finds none.
template <class F>
F TakeAnswer(F& slot) {
    F taken = std::move(slot);
    slot = nullptr;
    return taken;
}

}  // namespace Zeph
