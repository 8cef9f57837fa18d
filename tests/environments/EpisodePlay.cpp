/*
 * Drives one environment's level from its build to the completed screen and records the order of
 * the events on the way. Handlers subscribed in the constructor append to one list of marks, and
 * the two long waits poll that list: PlayToEpisode looks for "episode" and FinishThroughNextButton
 * for "completed". Start comes first, because PlayToEpisode works directly on the level manager.
 * The finish stores the star sound count just before its tap, which is what lets the capture
 * handler tell new arrivals from earlier ones.
 */
#include "tests/environments/EpisodePlay.h"

#include <algorithm>

#include "content/moves/EnvironmentMoves.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/storage/Prefs.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/GameManagerBase.h"
#include "framework/managers/MenuManagerBase.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/buttons/NextStageButton.h"
#include "levelflow/level/LevelManager.h"
#include "stages/hands/HandController.h"
#include "stages/selection/DressingDog.h"
#include "tests/support/LevelStart.h"
#include "tests/support/PlayMoves.h"

using engine::Node;

namespace {
const std::string StarsMovedClip = "SFX_StarsMoved";
}

EpisodePlay::EpisodePlay() {
    subs.push_back(EnvironmentBase::OnEnvironmentActions.Subscribe([this] { marks.push_back("episode"); }));
    subs.push_back(NextStageButton::OnCaptureClick.Subscribe([this] {
        // The capture follows the reward stars' arrival, which plays their arrival sound.
        if (starsAtTap >= 0 && h.SoundCount(StarsMovedClip) > starsAtTap) marks.push_back("stars");
        marks.push_back("capture");
    }));
    subs.push_back(TulvoSDK::MenuManagerBase::OnMenuScreenOpened.Subscribe([this](const std::string& name) {
        if (name == "Screen_Completed") marks.push_back("completed");
    }));
}

bool EpisodePlay::Start(eEnvironments environment) { return BuildLevel(h, environment); }

// Time moves in steps of 0.2 s, so the default 60 s allow about 300 steps. Marks are not cleared,
// so a call after the episode has started returns true without advancing.
bool EpisodePlay::PlayToEpisode(double maxSeconds) {
    auto* level = LevelManager::Instance();
    auto started = [this] { return std::find(marks.begin(), marks.end(), "episode") != marks.end(); };
    for (double waited = 0; !started() && waited < maxSeconds; waited += 0.2) {
        if (level->ActiveStage == eStages::Dressing || level->ActiveStage == eStages::DogDressing) {
            auto* dog = engine::SceneManager::FindObjectOfType<DressingDog>(true);
            auto* hands = HandController::Instance();
            // A carry of the doll started before the dog's carry has let go of the hand would lose it.
            bool dogOnItsWay = (dog && dog->IsCarrying()) || (hands && hands->IsLeftHandShown());
            // The key is offered again on each step while the stage lasts, so a step skipped for a
            // lock, a busy hand or the dog's carry only delays the passing.
            if (!level->IsInputLocked && !level->IsHandBusy && !dogOnItsWay) h.Key(engine::KeyCode::T);
        }
        h.Advance(0.2);
    }
    return started();
}

EnvironmentBase* EpisodePlay::Environment() const {
    auto* level = LevelManager::Instance();
    return level ? level->ActiveEnvironment() : nullptr;
}

Node* EpisodePlay::Deep(const std::string& name) const {
    EnvironmentBase* environment = Environment();
    return environment ? environment->GetNode()->FindDeep(name) : nullptr;
}

void EpisodePlay::TapNode(const Node& node) { PlayMove(h, moves::TapProp(node)); }

bool EpisodePlay::NextButtonOpen() const {
    EnvironmentBase* environment = Environment();
    Node* node = environment ? environment->NextButton.Get() : nullptr;
    auto* button = node ? node->GetComponent<NextStageButton>() : nullptr;
    return button && node->ActiveInHierarchy() && button->IsOpen();
}

// The limit applies to each of the two waits, so the default 20 allows up to 40 s in total.
bool EpisodePlay::FinishThroughNextButton(double maxSeconds) {
    if (!h.AdvanceUntil([this] { return NextButtonOpen(); }, maxSeconds)) return false;
    // Must be read before the tap: while starsAtTap is still -1, the capture handler records no
    // "stars" mark.
    starsAtTap = h.SoundCount(StarsMovedClip);
    TapNode(*Environment()->NextButton);
    return h.AdvanceUntil([this] { return std::find(marks.begin(), marks.end(), "completed") != marks.end(); },
                          maxSeconds);
}
