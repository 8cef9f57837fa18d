#include "content/autoplay/minigames/AutoplayStreamer.h"

#include <limits>

#include "engine/core/Node.h"
#include "environments/EnvironmentBase.h"
#include "environments/streamer/EnvironmentStreamerHome.h"
#include "environments/streamer/StreamerDinoGame.h"
#include "framework/prefs/PlayerPrefManager.h"

using engine::Node;

namespace {

constexpr float BlockReach = 0.5f;  // a block this close (centre to centre) already touches the figure

}  // namespace

void AutoplayStreamer::Frame() {
    StreamerDinoGame* runner = game.Get();
    if (!runner || !runner->IsGamePlaying() || runner->IsExited()) return;
    if (!beaten && runner->Score() > bestAtStart) beaten = true;  // from now on a block may end it
    Node* figure = runner->_player.Get();
    if (beaten || runner->IsJumping() || !figure) return;
    // The nearest block still ahead of the figure, and its speed since the last frame.
    Node* nearest = nullptr;
    float nearestGap = std::numeric_limits<float>::max();
    for (Node* block : runner->RunningBlocks()) {
        float gap = block->LocalPosition().x - figure->LocalPosition().x;
        if (gap > -BlockReach && gap < nearestGap) {
            nearestGap = gap;
            nearest = block;
        }
    }
    if (!nearest) return;
    float x = nearest->LocalPosition().x;
    bool measured = watched.Get() == nearest;
    float speed = measured ? (lastBlockX - x) * 60 : 0;  // units a second; one frame is 1/60 s headless
    watched = nearest;
    lastBlockX = x;
    if (!measured || speed <= 0) return;
    if (nearestGap / speed < JumpLead) Press(figure, "Dino Player");
}

bool AutoplayStreamer::Tick(AutoplayEnvironment& player, EnvironmentBase& environment, double) {
    auto* home = dynamic_cast<EnvironmentStreamerHome*>(&environment);
    StreamerDinoGame* runner = home ? home->_streamerDinoGame.Get() : nullptr;
    if (!runner || runner->IsExited() || !runner->IsActivated()) return false;  // the computer, the next button
    game = runner;
    if (runner->IsGamePlaying()) return true;  // the frame hook plays; a running game is progress
    if (player.IsBusy() || IsReleasePending()) return true;
    if (Shown(runner->_startScreen)) {
        bestAtStart = TulvoSDK::PlayerPrefManager::DinoHighScore();
        beaten = false;
        ++games;
        Press(runner->_player.Get(), "Dino Player");
        return true;
    }
    if (!Shown(runner->_levelCompleteScreen)) return false;
    Node* exit = runner->_levelCompleteScreen->FindDeep("Exit Button", false);
    Node* again = runner->_levelCompleteScreen->FindDeep("Play Again Button", false);
    if (beaten || games >= MaxGames || !again) {
        if (exit) player.Tap(exit);
        return exit != nullptr;
    }
    bestAtStart = TulvoSDK::PlayerPrefManager::DinoHighScore();
    beaten = false;
    ++games;
    player.Tap(again);
    return true;
}
