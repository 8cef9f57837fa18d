/*
 * Opens question and survey pages, queries their configuration and load state, and passes the
 * answers to waiting callbacks. Questions and surveys have the same three kinds of request but
 * separate queues, questionAnswers and surveyAnswers. A callback is queued under the kind of
 * answer it expects, and QuestionAnswer later resolves both families by the same rules. The
 * questionnaire stands apart, with a single callback member and a plain true or false answer.
 */
#include "bridge/BridgeText.h"
#include "bridge/core/CoreAnswers.h"
#include "bridge/core/CoreManager.h"

// The core manager's question and survey pages and the questionnaire, with their answers.
namespace Zeph {

using R = BridgeText;

// ---- Surveys and questionnaires

void CoreManager::openQuestionH5(const std::string& winId, ResultCallback callback) {
    // Queued under the closing of the page, so the callback is meant for the moment the page is
    // closed, not opened.
    questionAnswers.Push(SurveyAnswer::Close, std::move(callback));
    mInterface->openQuestionH5(winId);
}
void CoreManager::getQuestionWinConfig(ResultCallback callback) {
    questionAnswers.Push(SurveyAnswer::QueryPopList, std::move(callback));
    mInterface->getQuestionWinConfig();
}
void CoreManager::getVerForNet(ResultCallback callback) {
    questionAnswers.Push(SurveyAnswer::DownComplete, std::move(callback));
    mInterface->getVerForNet();
}
void CoreManager::openSurveyH5(const std::string& winId, ResultCallback callback) {
    surveyAnswers.Push(SurveyAnswer::Close, std::move(callback));
    mInterface->openSurveyH5(winId);
}
void CoreManager::getSurveyWinConfig(ResultCallback callback) {
    surveyAnswers.Push(SurveyAnswer::QueryPopList, std::move(callback));
    mInterface->getSurveyWinConfig();
}
void CoreManager::getSurveyVerForNet(ResultCallback callback) {
    surveyAnswers.Push(SurveyAnswer::DownComplete, std::move(callback));
    mInterface->getSurveyVerForNet();
}
void CoreManager::OpenQuestionnaire(const std::string& url, BoolCallback callback) {
    // One member, not a queue: opening another questionnaire replaces a callback that is still
    // waiting.
    _surveyCallback = std::move(callback);
    mInterface->OpenQuestionnaire(url);
}

namespace {

SurveyResState ToResState(std::int32_t value, const char* what) {
    // Casting an unchecked number would give a state without a name, so 7, for instance, is logged
    // and becomes UnLoad. The bounds must follow SurveyResState if it gains a value.
    if (value >= 0 && value <= 3) return static_cast<SurveyResState>(value);
    CoreManager::LogLine(CoreManager::Tag, std::string(what) + ": unknown state " + std::to_string(value));
    return SurveyResState::UnLoad;
}

}  // namespace

SurveyResState CoreManager::getQuestionResState() {
    return ToResState(mInterface->getQuestionResState(), "getQuestionResState");
}
SurveyResState CoreManager::getSurveyResState() {
    return ToResState(mInterface->getSurveyResState(), "getSurveyResState");
}

// ---- Answers

void CoreManager::QuestionAnswer(AnswerQueues<SurveyAnswer, ResultCallback>& queues, const std::string& result) {
    auto pieces = R::Split(result, '#', 2);
    // An answer without '#' gets an empty detail part.
    pieces.resize(2);
    auto callback = queues.Pop(pieces[0]);
    if (!callback) return;
    // Closing succeeds unless the detail is exactly "0", so an empty detail counts as success. The
    // other kinds need a detail of at least two characters: an empty one or a lone "0" is a
    // failure. The detail is passed on either way.
    const bool success = pieces[0] == WireKey(SurveyAnswer::Close) ? pieces[1] != "0" : pieces[1].size() > 1;
    callback(success, pieces[1]);
}

void CoreManager::GetQuestionDataCallBack(const std::string& result) {
    Log(Tag, "Question = " + result);
    QuestionAnswer(questionAnswers, result);
}

void CoreManager::GetSurveyDataCallBack(const std::string& result) {
    Log(Tag, "Survey = " + result);
    QuestionAnswer(surveyAnswers, result);
}

void CoreManager::QuestionnaireCallBack(const std::string& info) {
    Log(Tag, "QuestionnaireCallBack info = " + info);
    // The comparison is exact: "True" or "1" reports false.
    if (auto callback = TakeAnswer(_surveyCallback)) callback(info == "true");
}

}  // namespace Zeph
