/*
 * Opens ad positions through a platform object and passes the answers to the callbacks waiting
 * under the position's name. An opening call files its callbacks first and then calls the
 * platform; the answer arrives later as text in ReceiveMessage, whose handler looks up the name
 * and runs what it finds. Results, start notices and message ads have separate tables. A position
 * that is not ready can wait in ysEnumDics, which Update checks about once a second. init must
 * have run before the calls that use mInterface.
 */
#include "bridge/ad/ADManager.h"

#include <algorithm>
#include <unordered_map>

#include "bridge/BridgeText.h"
#include "bridge/ad/ADAndroid.h"
#include "bridge/core/CoreManager.h"
#include "bridge/extend/NativeParam.h"
#include "bridge/extend/Sound.h"
#include "engine/core/runtime/Time.h"
#include "engine/platform/storage/Json.h"
#include "engine/ui/RectTransform.h"

namespace Zeph {

using R = BridgeText;

namespace {

// Puts values[i] in place of each {i}: "w: {0} h:{1}" with 320 and 50 gives "w: 320 h:50". The
// search may restart at the front each time because the digits of a number cannot form a slot
// again.
std::string Format(std::string pattern, const std::vector<int>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string slot = "{" + std::to_string(i) + "}";
        for (auto pos = pattern.find(slot); pos != std::string::npos; pos = pattern.find(slot))
            pattern.replace(pos, slot.size(), std::to_string(values[i]));
    }
    return pattern;
}

}  // namespace

void ADManager::init() {
    // A second init keeps the platform object already in use.
    if (!mInterface) {
        mInterface = std::make_unique<ADAndroid>();
        mInterface->init();
    }
}

// Inside this class the bare name Log means this method, so the engine's log has to be written as
// engine::Log.
void ADManager::Log(const std::string& message) const { CoreManager::LogLine(Tag, message); }

// Adds to the list for the name instead of replacing it, so several callbacks can wait for one
// position. Tickets come from one counter for all tables. A null callback is logged and gives 0,
// which RemoveCallBackFun ignores.
int ADManager::AddCallBackFun(CallbackTable& dict, const std::string& name, ADCallback callBackFun) {
    if (!callBackFun) {
        engine::Log::Error("AddCallBackFun callBackFun is null !");
        return 0;
    }
    dict[name].push_back({++nextTicket, std::move(callBackFun)});
    return nextTicket;
}

// The record pointer is valid only during the call, so a callback must copy what it wants to keep.
// Callers pass a copy of the table's list, because a callback that registers again would otherwise
// change the vector being walked.
void ADManager::CallAll(const std::vector<Registered>& callbacks, ADResult result, const ADParam& record) {
    for (const auto& entry : callbacks) entry.callback(result, &record);
}

// Searches only the table that OpenAd fills, so start callbacks and message-ad callbacks stay. An
// emptied entry is erased, so that a later VideoCallBack finds nobody waiting.
void ADManager::RemoveCallBackFun(const std::string& adName, int ticket) {
    auto it = callFunDt.find(adName);
    if (it == callFunDt.end() || ticket == 0) return;
    std::erase_if(it->second, [ticket](const Registered& r) { return r.ticket == ticket; });
    if (it->second.empty()) callFunDt.erase(it);
}

// ---- Opening and closing

int ADManager::OpenAd(const std::string& adName, ADCallback callBackFun, AdStartCallback adStartFun) {
    Log("OpenAd : " + adName);
    // A banner is opened even when it is not ready. Any other position answers NotReady within
    // this call and with a null record, so callbacks must test the pointer before reading it.
    // Nothing has been registered by then, hence the 0.
    if (!IsAdReady(adName) && adName != "banner") {
        if (callBackFun) callBackFun(ADResult::NotReady, nullptr);
        return 0;
    }
    int ticket = 0;
    if (callBackFun) {
        // Sound is muted only when a result callback is given, since VideoCallBack restores it
        // only after finding an entry for the position.
        if (!Extend::Sound::AudioPaused()) Extend::Sound::Mute();
        ticket = AddCallBackFun(callFunDt, adName, std::move(callBackFun));
    }
    if (adStartFun) callOnShowFunDt[adName].push_back(std::move(adStartFun));
    // Called last, so that both callbacks are on file before the platform can answer.
    mInterface->OpenAd(adName);
    return ticket;
}

// The window size is only logged; the platform gets the ad's own size and position.
void ADManager::OpenAd(const std::string& name, int width, int height, int x, int y, int winSizeW, int winSizeH) {
    CoreManager::LogLine("AdManager", Format("winSizeW:{0} winSizeH:{1}", {winSizeW, winSizeH}));
    CoreManager::LogLine("AdManager",
                         Format(" w: {0}  h:{1}  x:{2}  y:{3}, {4},{5}", {width, height, x, y, winSizeW, winSizeH}));
    mInterface->OpenAd(name, width, height, x, y);
}

void ADManager::OpenYsAd(const std::string& name, int width, int height, int x, int y, int winSizeW, int winSizeH) {
    Log(Format("winSizeW:{0} winSizeH:{1}", {winSizeW, winSizeH}));
    Log(Format("openYsAd: w: {0}  h:{1}  x:{2}  y:{3}, {4},{5}", {width, height, x, y, winSizeW, winSizeH}));
    mInterface->OpenYsAd(name, width, height, x, y);
}

void ADManager::OpenYsAd(const std::string& name, int width, int height, int x, int y) {
    mInterface->OpenYsAd(name, width, height, x, y);
}

void ADManager::OpenYsAd(engine::RectTransform* rect, const std::string& name) {
    // Converted at the moment of opening, so a rectangle that moved while its position was waiting
    // is used as it stands now.
    const auto p = Extend::NativeParam::Convert(rect, Tag);
    OpenYsAd(name, p.PixelWidth(), p.PixelHeight(), p.PixelX(), p.PixelY(), p.screenWidth, p.screenHeight);
}

void ADManager::OpenNativeAd(engine::RectTransform* rect, const std::string& name) {
    const auto p = Extend::NativeParam::Convert(rect, Tag);
    OpenAd(name, p.PixelWidth(), p.PixelHeight(), p.PixelX(), p.PixelY(), p.screenWidth, p.screenHeight);
}

std::string ADManager::GetRectJson(const engine::RectTransform* rect) {
    Log("ADManger getRectJson : 整理rect数据为json");
    // SendMsgAD parses this text again, so it has to stay valid JSON.
    const std::string json = Extend::NativeParam::Convert(rect, Tag).RectJson();
    Log("ADManger getRectJson : " + json);
    return json;
}

void ADManager::OpenYsAdWhenReady(const std::string& positionName, int width, int height, int x, int y, int winSizeW,
                                  int winSizeH) {
    Poll poll;
    poll.width = width;
    poll.height = height;
    poll.x = x;
    poll.y = y;
    poll.winSizeW = winSizeW;
    poll.winSizeH = winSizeH;
    StartPoll(positionName, std::move(poll));
}

void ADManager::OpenYsAdWhenReady(engine::RectTransform* rect, const std::string& positionName) {
    Poll poll;
    // Marks the poll as made from a rectangle. Once that rectangle is gone, rect alone would look
    // the same as in a poll made from numbers.
    poll.fromRect = true;
    poll.rect = rect;
    StartPoll(positionName, std::move(poll));
}

// One wait per position: a repeated request is logged and dropped, and the first keeps its values.
// The first check happens at once, so an ad that is ready opens within this call and is never
// stored.
void ADManager::StartPoll(const std::string& positionName, Poll poll) {
    if (ysEnumDics.count(positionName)) {
        Log("Don't open same positionName repeated!");
        return;
    }
    poll.untilNext = 1.0f;
    if (CheckPoll(positionName, poll)) return;
    ysEnumDics[positionName] = std::move(poll);
}

// True means the wait is over, because the ad was opened or its rectangle no longer exists; false
// means try again later. StartPoll stores the poll and Update erases it according to this answer.
bool ADManager::CheckPoll(const std::string& positionName, const Poll& poll) {
    if (poll.fromRect && !poll.rect) {
        Log("ExecuteWhenAdReady: the rectangle of " + positionName + " is gone; not opened");
        return true;
    }
    if (!IsAdReady(positionName)) return false;
    Log("ExecuteWhenAdReady callback");
    if (poll.fromRect)
        OpenYsAd(poll.rect.Get(), positionName);
    else
        OpenYsAd(positionName, poll.width, poll.height, poll.x, poll.y, poll.winSizeW, poll.winSizeH);
    return true;
}

void ADManager::Update() {
    if (ysEnumDics.empty()) return;
    // Due names are collected first and checked afterwards, because opening an ad may change
    // ysEnumDics, which must not happen while it is being walked.
    std::vector<std::string> due;
    for (auto& [name, poll] : ysEnumDics) {
        poll.untilNext -= engine::Time::deltaTime;
        // With a deltaTime of 0.25 the count falls from 1.0 to 0 in the fourth frame and the check
        // is due. The count then restarts at a full 1.0, so time overrun is not carried into the
        // next round.
        if (poll.untilNext <= 0) {
            poll.untilNext = 1.0f;
            due.push_back(name);
        }
    }
    for (const auto& name : due) {
        auto it = ysEnumDics.find(name);
        if (it == ysEnumDics.end()) continue;  // closed by an earlier open in this frame
        // A copy, so the check does not depend on the map entry staying in place. The erase below
        // goes by name for the same reason.
        Poll poll = it->second;
        if (CheckPoll(name, poll)) ysEnumDics.erase(name);
    }
}

void ADManager::CloseAd(const std::string& adName) {
    Log("CloseAd : " + adName);
    // Ends a wait for this position as well; otherwise a later check could open the ad after it
    // was closed. Callbacks already registered stay in their tables.
    ysEnumDics.erase(adName);
    mInterface->CloseAd(adName);
}

void ADManager::ShowMsgAD(const std::string& adName, const AdRect& showRect, const std::vector<AdRect>& clickRect,
                          ADCallback callBackFun1, ADCallback callBackFun2) {
    Log("ADManger ShowMsgAD : " + adName);
    std::vector<std::string> clicks;
    for (const auto& r : clickRect) clicks.push_back(r.ToJson());
    SendMsgAD(adName, showRect.ToJson(), clicks, std::move(callBackFun1), std::move(callBackFun2));
}

void ADManager::ShowMsgAD(const std::string& adName, const engine::RectTransform* showRect,
                          const std::vector<const engine::RectTransform*>& clickRect, ADCallback callBackFun1,
                          ADCallback callBackFun2) {
    Log("ADManger ShowMsgAD : " + adName);
    // Without click rectangles nothing is converted. SendMsgAD gets the empty list, logs the error
    // and returns before it would parse the empty show text.
    if (clickRect.empty()) {
        SendMsgAD(adName, "", {}, std::move(callBackFun1), std::move(callBackFun2));
        return;
    }
    const std::string show = GetRectJson(showRect);
    std::vector<std::string> clicks;
    for (const auto* r : clickRect) clicks.push_back(GetRectJson(r));
    SendMsgAD(adName, show, clicks, std::move(callBackFun1), std::move(callBackFun2));
}

void ADManager::SendMsgAD(const std::string& adName, const std::string& showJson,
                          const std::vector<std::string>& clickJson, ADCallback callBackFun1, ADCallback callBackFun2) {
    // Tested before anything is registered or recorded, so a refused call leaves no callback
    // waiting.
    if (clickJson.empty()) {
        engine::Log::Error("ShowMsgAD needs at least one click rectangle");
        return;
    }
    // The two callbacks answer to different messages: callBackFun1 to MsgCallBack, callBackFun2 to
    // VideoCallBack. A missing first one is logged by AddCallBackFun and the ad is still sent,
    // while a missing second one is skipped silently.
    AddCallBackFun(msgCallFunDt, adName, std::move(callBackFun1));
    if (callBackFun2) AddCallBackFun(callFunDt, adName, std::move(callBackFun2));
    // Done before the ad is sent; MsgCallBack calls Restore when the answer arrives.
    Extend::Sound::Record();
    // The texts are parsed so that they nest as JSON objects and not as quoted strings. Two click
    // rectangles give {"showRect":{...},"clickRect":[{...},{...}]}, and ordered_json keeps the
    // members in that order. Text that is not JSON makes parse throw.
    nlohmann::ordered_json clicks = nlohmann::ordered_json::array();
    for (const auto& r : clickJson) clicks.push_back(nlohmann::ordered_json::parse(r));
    nlohmann::ordered_json j{{"showRect", nlohmann::ordered_json::parse(showJson)}, {"clickRect", clicks}};
    const std::string text = engine::Json::Dump(j);
    Log("ADManger ShowMsgAD json : " + text);
    mInterface->ShowMsgAD(adName, text);
}

void ADManager::CloseMSGAD(const std::string& adName) {
    Log("ADManger CloseMSGAD : " + adName);
    mInterface->CloseMSGAD(adName);
}

// ---- Queries and switches

bool ADManager::IsAdReady(const std::string& adName) { return mInterface->IsAdReady(adName); }
bool ADManager::IsAdBeOpenInLevel(const std::string& adName, int level) {
    return mInterface->IsAdBeOpenInLevel(adName, level);
}
std::string ADManager::GetAdPositionParam(const std::string& adName, const std::string& param) {
    return mInterface->GetAdPositionParam(adName, param);
}
bool ADManager::IsAdTypeExist(const std::string& adName) { return mInterface->IsAdTypeExist(adName); }
int ADManager::GetVideoLimitOpenNum() { return mInterface->GetVideoLimitOpenNum(); }
std::string ADManager::GetNativeData(const std::string& adName) {
    // Makes two platform calls, readiness first; a position that is not ready gives an empty text
    // without asking for its data.
    return IsAdReady(adName) ? mInterface->GetNativeData(adName) : "";
}
int ADManager::GetBannerHeight() { return mInterface->GetBannerHeight("banner"); }
void ADManager::SetIsShowPcAd(bool isShow) {
    // When Existing gives no manager, the setting is dropped and not remembered for later.
    if (auto* ad = Existing()) ad->mInterface->SetIsShowPcAd(isShow);
}
// The wake flag is the platform's hide flag under another name, passed on without inversion: true
// here sets the hide flag to true.
void ADManager::SetWakeAdFlag(bool flag) { mInterface->SetHideAdFlag(flag); }
bool ADManager::GetWakeAdFlag() { return mInterface->GetHideAdFlag(); }
void ADManager::OpenAutoPos(const std::string& pos) { mInterface->OpenAutoPos(pos); }
void ADManager::CloseAutoPos(const std::string& pos) { mInterface->CloseAutoPos(pos); }

// ---- Answers

bool ADManager::ReceiveMessage(std::string_view method, const std::string& text) {
    using Handler = void (ADManager::*)(const std::string&);
    // Built once, on the first message. The keys are views of string literals, which live as long
    // as the program. A method not listed returns false, which lets BridgeMessages::Deliver try
    // the next component.
    static const std::unordered_map<std::string_view, Handler> handlers = {
        {"VideoCallBack", &ADManager::VideoCallBack},
        {"AdStart", &ADManager::AdStart},
        {"AdClicked", &ADManager::AdClicked},
        {"MsgCallBack", &ADManager::MsgCallBack},
        {"CoolSplashCallBack", &ADManager::CoolSplashCallBack},
    };
    auto it = handlers.find(method);
    if (it == handlers.end()) return false;
    (this->*(it->second))(text);
    return true;
}

void ADManager::VideoCallBack(const std::string& param) {
    Log("VideoCallBack param = " + param);
    // Text with five or more '#' splits into more than 5 pieces and is ignored. Blank text is let
    // through to FromJson.
    if (!R::IsBlank(param) && R::Split(param, '#', 0).size() > 5) return;
    bool malformed = false;
    ADParam record = ADParam::FromJson(param, &malformed);
    if (malformed) Log("VideoCallBack: the ad result is not a JSON object; no position answered");
    Log("positionName = " + record.adName);
    const ADResult result = record.GetResult();
    auto it = callFunDt.find(record.adName);
    // An answer for a position without waiting callbacks ends here, before the sound is touched.
    if (it == callFunDt.end()) return;
    Log("ecpm = " + std::to_string(record.ecpm));
    Extend::Sound::Restore();
    auto callbacks = it->second;  // a callback may register the position again; that goes with the entry
    CallAll(callbacks, result, record);
    Log("openType = " + record.openType);
    // One answer serves all callbacks of the position, which are then dropped together. The erase
    // goes by name because the callbacks may have changed the table since it was looked up.
    callFunDt.erase(record.adName);
}

void ADManager::AdStart(const std::string& param) {
    Log("AdStart param = " + param);
    if (R::IsBlank(param)) return;
    if (param.find('#') == std::string::npos) {
        engine::Log::Error("AdStart: the answer has no '#'");
        return;
    }
    // "true#banner" gives playEnable true and the position "banner". The limit of 2 leaves any
    // further '#' in the name, and the test above guarantees that pieces[1] exists. Anything but
    // exactly "true" counts as false.
    auto pieces = R::Split(param, '#', 2);
    const bool playEnable = pieces[0] == "true";
    auto it = callOnShowFunDt.find(pieces[1]);
    if (it == callOnShowFunDt.end()) return;
    auto callbacks = it->second;
    // Erased before the callbacks run, unlike in VideoCallBack, so a start callback registered
    // from inside one of them is kept for the next answer.
    callOnShowFunDt.erase(it);
    for (auto& callback : callbacks) callback(playEnable, pieces[1]);
}

void ADManager::AdClicked(const std::string& positionName) {
    // One listener serves all positions and stays set after a click.
    if (adClickFun) adClickFun(positionName);
}

void ADManager::MsgCallBack(const std::string& param) {
    Log("ADManager MsgCallBack param = " + param);
    if (R::IsBlank(param)) return;
    bool malformed = false;
    ADParam record = ADParam::FromJson(param, &malformed);
    if (malformed) Log("MsgCallBack: the ad result is not a JSON object; no position answered");
    // Looks only in the message-ad table; a callback given as callBackFun2 waits for VideoCallBack
    // instead.
    auto it = msgCallFunDt.find(record.adName);
    if (it == msgCallFunDt.end()) return;
    Extend::Sound::Restore();
    auto callbacks = it->second;
    CallAll(callbacks, record.GetResult(), record);
    msgCallFunDt.erase(record.adName);
}

void ADManager::CoolSplashCallBack(const std::string& param) {
    Log("ADManager CoolSplashCallBack param = " + param);
    if (R::IsBlank(param) || !coolSplashCallBack) return;
    // The text is a key, optionally followed by '#' and an information text: "1#no fill" reports
    // Error with "no fill", and "Show" alone reports Show with an empty text.
    auto pieces = R::Split(param, '#', 2);
    const std::string& key = pieces[0];
    const bool hasInfo = pieces.size() == 2;
    auto needInfo = [&](CoolSplash kind) {
        // Only a missing '#' counts as missing information; "1#" passes an empty text on. Without
        // it the error is logged and the callback is not run.
        if (!hasInfo) {
            engine::Log::Error("CoolSplashCallBack: \"" + key + "\" needs an information text");
            return;
        }
        coolSplashCallBack(kind, pieces[1]);
    };
    // "Show" and "0" both report Show, but only "0" carries its text along. A key that matches no
    // branch is ignored without a log line.
    if (key == "Show")
        coolSplashCallBack(CoolSplash::Show, "");
    else if (key == "0")
        needInfo(CoolSplash::Show);
    else if (key == "1")
        needInfo(CoolSplash::Error);
    else if (key == "2")
        needInfo(CoolSplash::Close);
    else if (key == "Loading")
        coolSplashCallBack(CoolSplash::Loading, "");
    else if (key == "OpenSuccess")
        coolSplashCallBack(CoolSplash::OpenSuccess, "");
    else if (key == "OpenFail")
        needInfo(CoolSplash::OpenFail);
}

}  // namespace Zeph
