#include "content/autoplay/Autoplayer.h"

#include <cstdio>

#include "content/autoplay/AutoplayDressing.h"
#include "content/moves/Finger.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/common/Log.h"
#include "engine/core/runtime/Time.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "framework/managers/GameManagerBase.h"
#include "framework/managers/MenuManagerBase.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/level/LevelManager.h"
#include "meta/EnvironmentSaver.h"
#include "meta/ReplayUnlocked.h"
#include "meta/Unlocker.h"
#include "meta/rewards/Screen_DailyReward.h"
#include "shell/hongbaoui/HongbaoUIs.h"
#include "shell/hongbaoui/HongbaoWin.h"

using engine::Log;
using engine::Node;

namespace {

// What a player taps, most urgent first: the next button, then whatever makes the stage ready.
constexpr const char* TapOrder[] = {"NextButton", "Doll", "Dog", "ReadyButton"};
// Seconds a player looks at the first screen before touching it; the shell's remote parameters are in by then.
constexpr double FirstLook = 1.0;

Node* FindUnder(Node* root, const std::string& name) {
    if (!root || !root->ActiveInHierarchy()) return nullptr;
    if (root->Name() == name) return root;
    for (const auto& child : root->Children())
        if (Node* found = FindUnder(child.get(), name)) return found;
    return nullptr;
}

void Say(const std::string& line) { Log::Info("autoplay: " + line); }

}  // namespace

Autoplayer::Autoplayer(int levels) : levelsToPlay(levels) {
    frameHook = engine::Engine::AddHook(
        engine::EnginePhase::Update, [this] { Tick(); }, 1000);
    levelCompleted = TulvoSDK::GameManagerBase::OnLevelCompleted.Subscribe([this] {
        auto* level = LevelManager::Instance();
        ++levelsPlayed;
        levelEnding = true;
        Progress();
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.2f", Now() - levelStart);
        Say("level " + std::to_string(levelsPlayed) + " " + (level ? EnumName(level->ActiveEnvironmentType) : "?") +
            " completed in " + seconds + " s of game time");
    });
    gameReset = TulvoSDK::GameManagerBase::OnGameReset.Subscribe([this] {
        if (handedOver) gameResetAfterHandOver = true;  // the diary committed the level's coins
    });
    screenOpened = TulvoSDK::MenuManagerBase::OnMenuScreenOpened.Subscribe([this](const std::string& name) {
        Say("screen " + name);
        if (name == "Screen_DailyReward") calendarShown = true;
    });
    handOver =
        LevelManager::OnScreenShotCaptureCompleted.Subscribe([this](engine::Handle<SnapshotPicture>, eEnvironments) {
            handedOver = true;
            handedOverAt = Now();
        });
    lastProgress = Now();
    levelStart = Now();
    lastTap = Now();
}

Autoplayer::~Autoplayer() = default;

bool Autoplayer::Finished() const { return finished; }
bool Autoplayer::Succeeded() const { return !stuck; }

double Autoplayer::Now() { return engine::Time::unscaledTime; }

void Autoplayer::Tick() {
    if (finished) return;
    if (releasePending) {  // the second half of a tap, one frame after the press
        moves::Release();
        releasePending = false;
    }
    if (keyPending) {
        engine::Input::InjectKeyUp(engine::KeyCode::T);
        keyPending = false;
    }
    auto* level = LevelManager::Instance();
    auto* game = TulvoSDK::GameManagerBase::Instance();
    if (!level || !game) {
        if (Now() - lastProgress > 5) {
            Say("no playable level in this build");
            finished = true;
        }
        return;
    }
    if (levelSeenAt < 0) levelSeenAt = Now();
    if (Now() - levelSeenAt < FirstLook) {
        Progress();
        return;
    }
    if (AnswerRedPacket()) return;
    if (calendarShown) {  // modal, and it may stay open into the next level: accepting the replay starts one
        if (Now() < nextAction) return;
        nextAction = Now() + ActionInterval;
        if (PlayCalendar()) return;
        calendarShown = false;
    }
    ReportStage();
    bool running = !level->EnvironmentStages.empty();
    bool diaryDone = gameResetAfterHandOver || Now() - handedOverAt > DiaryWait;
    if (levelEnding && handedOver && !running && diaryDone) {
        levelEnding = false;  // the diary has taken the picture and reset the game
        handedOver = false;
        gameResetAfterHandOver = false;
        Progress();
        if (levelsToPlay > 0 && levelsPlayed >= levelsToPlay) {
            Say("played " + std::to_string(levelsPlayed) + " levels; HighScoreLevel " +
                std::to_string(TulvoSDK::PlayerPrefManagerBase::HighScoreLevel()));
            finished = true;
            return;
        }
    }
    if (Now() - lastProgress > StuckAfter) {
        Say("stuck: nothing moved for " + std::to_string(static_cast<int>(StuckAfter)) + " s at stage " +
            EnumName(level->ActiveStage));
        stuck = true;
        finished = true;
        return;
    }
    if (running && nails.Tick(Now())) {  // the nail salon is played with its own moves
        lastTap = Now();
        Progress();
        return;
    }
    if (running && level->DebugKeys && !level->IsLevelCompleted() && !keyPending &&
        Now() - lastProgress > NoProgressKeyAfter && Now() - lastForcedKey > DebugKeyAfter) {
        // A stage whose moves got nowhere: the debug key moves it on, and the line says so.
        Say("no progress for " + std::to_string(static_cast<int>(Now() - lastProgress)) + " s at stage " +
            EnumName(level->ActiveStage) + ": the debug key T");
        engine::Input::InjectKeyDown(engine::KeyCode::T);
        keyPending = true;
        lastForcedKey = Now();
        return;
    }
    if (makeup.TakeProgress()) Progress();  // a reveal, the freckles, a product or a turn counts as progress
    if (running && makeup.Tick(Now())) {    // the makeup stage is played with its own moves
        lastTap = Now();
        return;
    }
    if (running && dog.Handles()) {  // the dog stages are played by their own moves
        lastTap = Now();
        return;
    }
    if (running && AutoplayDressing::Tick()) {  // the doll selection and the dressing, with their own moves
        if (AutoplayDressing::TakeProgress()) Progress();
        lastTap = Now();
        return;
    }
    bool inEnvironment = running && environment.Tick(Now());  // props, zones, bubbles, the next button
    if (environment.TakeProgress()) Progress();
    if (inEnvironment) {
        lastTap = Now();
        return;
    }
    if (Now() < nextAction) return;
    nextAction = Now() + ActionInterval;
    if (!running) {
        if (!levelEnding && Now() >= startWaitUntil) StartNextLevel();
        return;
    }
    if (TapFirstActive()) {
        lastTap = Now();
    } else if (level->DebugKeys && !level->IsLevelCompleted() && Now() - lastTap > DebugKeyAfter) {
        // A stage this player does not know yet: the debug key moves it on, as a tester would.
        Say("no move at stage " + EnumName(level->ActiveStage) + ": the debug key T");
        engine::Input::InjectKeyDown(engine::KeyCode::T);
        keyPending = true;
        lastTap = Now();
    }
}

void Autoplayer::ReportStage() {
    auto* level = LevelManager::Instance();
    if (!level || level->EnvironmentStages.empty()) {
        lastStageKey.clear();
        return;
    }
    if (level->IsLevelCompleted()) return;  // the end chain resets the index before the teardown
    std::string key = EnumName(level->ActiveEnvironmentType) + "/" + std::to_string(level->StageIndex()) + "/" +
                      EnumName(level->ActiveStage) + (level->IsSecond() ? "/second" : "");
    if (key == lastStageKey) return;
    if (lastStageKey.empty()) levelStart = Now();
    lastStageKey = key;
    Progress();
    Say("level " + std::to_string(levelsPlayed + 1) + " " + EnumName(level->ActiveEnvironmentType) + " stage " +
        std::to_string(level->StageIndex() + 1) + "/" + std::to_string(level->EnvironmentStages.size()) + " " +
        EnumName(level->ActiveStage) + (level->IsSecond() ? " (second place)" : ""));
}

bool Autoplayer::TapFirstActive() {
    auto* level = LevelManager::Instance();
    if (level && (level->IsInputLocked || level->HasPendingCompletion())) return false;
    for (const char* name : TapOrder) {
        Node* node = engine::SceneManager::Find(name);
        if (!node) continue;
        // The placeholders' controls are UI; an in-world control counts while its collider takes taps.
        auto* collider = node->GetComponent<engine::Collider>();
        if (!node->GetComponent<engine::RectTransform>() && !(collider && collider->IsLive())) continue;
        TapNode(*node);
        return true;
    }
    return false;
}

bool Autoplayer::PlayCalendar() {
    Node* screen = engine::SceneManager::Find("Screen_DailyReward");
    if (!screen) return false;
    Node* get = engine::SceneManager::Find("DailyRewardGetButton");
    auto* button = get ? get->GetComponent<engine::Button>() : nullptr;
    if (!button || !button->IsInteractable()) return true;  // between the claim and the close button
    bool closing = TulvoSDK::PlayerPrefManager::LastRewardDate() == Screen_DailyReward::TodayOfYear();
    TapNode(*get);
    Say(closing ? "close the daily reward calendar" : "claim the daily reward");
    Progress();
    return true;
}

void Autoplayer::TapNode(const Node& node) {
    moves::Press(moves::TouchPointOf(node));
    releasePending = true;
}

bool Autoplayer::AnswerRedPacket() {
    auto* host = Kesh::HongbaoStarter::HongbaoUIs::Existing();
    if (!host || !host->isShowingAny()) return false;
    Progress();  // a modal window: the level waits for it
    if (releasePending || Now() < nextAction) return true;
    nextAction = Now() + ActionInterval;
    const char* button = host->isShowing<Kesh::HongbaoStarter::HongbaoWin>() ? "ButtonClaim" : "ButtonClose";
    if (Node* node = FindUnder(host->GetNode(), button)) {
        Say(std::string("red packet: ") + button);
        TapNode(*node);
    }
    return true;
}

bool Autoplayer::AcceptReplayOffer() {
    auto* unlocker = Unlocker::Instance();
    ReplayUnlocked* offer = unlocker ? unlocker->ShownReplayOffer() : nullptr;
    if (!offer) return false;
    if (!offer->IsUnlocked() || offer->IsFadingOut()) return true;  // presses count after its first second
    auto* button = offer->_extendedButton.Get();
    TapNode(button ? *button->GetNode() : *offer->GetNode());
    Say("accept the replay offer");
    startWaitUntil = Now() + 5;  // the first memory starts once the offer has faded out
    Progress();
    return true;
}

void Autoplayer::StartNextLevel() {
    if (PlayCalendar()) return;
    if (AcceptReplayOffer()) return;
    if (dollhouse.Tick(Now(), [this](const Node& node) { TapNode(node); })) {
        Progress();
        return;
    }
    // The diary's next button, once the diary shows it and takes taps.
    auto* level = LevelManager::Instance();
    if (level && (level->IsSettingsOpen || level->IsDiaryLock || level->IsInputLocked)) return;
    Node* button = engine::SceneManager::Find("DiaryNextButton");
    auto* collider = button ? button->GetComponent<engine::Collider>() : nullptr;
    if (!collider || !collider->IsLive()) return;
    TapNode(*button);
    Say("the diary's next button");
    startWaitUntil = Now() + 5;
    Progress();
}
