#pragma once
// A scripted player for --autoplay: each frame it looks at the running stage and does through the
// input layer what a player would (taps the doll, the stage's ready control, the next button), printing
// one line per stage and per level. Between levels it claims and closes the daily reward calendar
// when it opens, accepts the replay offer once every memory is played, and taps the diary's next button.
#include <glm/vec2.hpp>
#include <string>

#include "content/autoplay/AutoplayDog.h"
#include "content/autoplay/AutoplayDollhouse.h"
#include "content/autoplay/AutoplayEnvironment.h"
#include "content/autoplay/AutoplayMakeup.h"
#include "content/autoplay/AutoplayNails.h"
#include "engine/core/Event.h"

class Autoplayer final {
public:
    static constexpr double ActionInterval = 0.25;    // game seconds between two taps
    static constexpr double StuckAfter = 30;          // game seconds without progress
    static constexpr double DebugKeyAfter = 5;        // no known control this long: the debug key T, when on
    static constexpr double NoProgressKeyAfter = 15;  // no stage change this long: the debug key T, when on
    static constexpr double DiaryWait = 5;            // after the hand-over, for the diary's reset

    explicit Autoplayer(int levelsToPlay);  // 0: play until the run ends
    ~Autoplayer();
    Autoplayer(const Autoplayer&) = delete;
    Autoplayer& operator=(const Autoplayer&) = delete;

    // Queries
    bool Finished() const;   // the asked-for levels are played, or nothing is left to play
    bool Succeeded() const;  // no level got stuck
    int LevelsPlayed() const { return levelsPlayed; }

private:
    void Tick();
    void ReportStage();
    bool TapFirstActive();
    bool AnswerRedPacket();  // claims a shown red packet, closes the withdrawal window
    void TapNode(const engine::Node& node);
    void StartNextLevel();
    bool PlayCalendar();       // true while the calendar is open
    bool AcceptReplayOffer();  // true while the replay offer is on screen
    void Progress() { lastProgress = Now(); }
    static double Now();

    int levelsToPlay = 0;
    int levelsPlayed = 0;
    engine::Subscription frameHook;
    bool finished = false;
    bool stuck = false;
    bool releasePending = false;
    bool levelEnding = false;  // completed, waiting for the diary's reset
    bool handedOver = false;   // the picture went to the diary
    bool keyPending = false;   // the debug key is down, to be released next frame
    double handedOverAt = 0;
    double lastTap = 0;
    double lastForcedKey = 0;
    double nextAction = 0;
    double lastProgress = 0;
    double levelStart = 0;
    double startWaitUntil = 0;  // a memory was started; the build follows within the camera blend
    double levelSeenAt = -1;    // when the level manager was first found: a player looks before the first tap
    std::string lastStageKey;
    engine::Subscription levelCompleted;
    engine::Subscription handOver;
    engine::Subscription screenOpened;  // prints each screen as it opens
    AutoplayNails nails;                // the nail salon's own moves
    engine::Subscription gameReset;
    bool gameResetAfterHandOver = false;
    bool calendarShown = false;       // the daily reward calendar opened and has not been seen closed
    AutoplayMakeup makeup;            // the makeup stage's own moves
    AutoplayDog dog;                  // the dog stages' own moves
    AutoplayEnvironment environment;  // the environments' moves, generic and per episode
    AutoplayDollhouse dollhouse;      // the one visit to the dollhouse between levels
};
