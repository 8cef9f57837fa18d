#include "content/autoplay/minigames/AutoplayArrows.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/common/Log.h"
#include "environments/EnvironmentBase.h"
#include "environments/phone/PubPhoneNotification.h"
#include "environments/streamer/EnvironmentStreamerHome2.h"
#include "environments/streamer/StreamerGame2.h"
#include "environments/streamer/StreamerGame2Arrow.h"

using engine::Node;

namespace {

constexpr int SettleFrames = 12;  // frames after a shot before the next: the last arrow is stuck

float Wrap(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180) degrees -= 360;
    if (degrees < -180) degrees += 360;
    return degrees;
}

void Blocks(Node* node, std::vector<Node*>& out) {
    if (!node->ActiveInHierarchy()) return;
    if (auto* arrow = node->GetComponent<StreamerGame2Arrow>(); arrow && arrow->IsRemoving())
        return;  // no longer blocks
    if (node->CompareTag("Block")) out.push_back(node);
    for (const auto& child : node->Children()) Blocks(child.get(), out);
}

}  // namespace

std::vector<float> AutoplayArrows::ObstacleAngles(const StreamerGame2& game) {
    std::vector<float> angles;
    Node* circle = game._mainCircle.Get();
    if (!circle) return angles;
    std::vector<Node*> blocks;
    Blocks(circle, blocks);
    const glm::vec3 centre = circle->Position();
    for (Node* block : blocks) {
        glm::vec3 v = block->Position() - centre;
        angles.push_back(glm::degrees(std::atan2(v.x, -v.y)));
    }
    return angles;
}

float AutoplayArrows::NearestObstacle(const StreamerGame2& game, float seconds) {
    // The direction is drawn anew after every shot, so both count; the sweep is sampled finely enough
    // for the fastest level.
    const float turn = game.Speed() * seconds;
    float nearest = 180;
    for (float angle : ObstacleAngles(game))
        for (int i = -8; i <= 8; ++i)
            nearest = std::min(nearest, std::abs(Wrap(angle + turn * static_cast<float>(i) / 8)));
    return nearest;
}

void AutoplayArrows::PressCounted(Node* at, const char* what) {
    Press(at, what);
    framesSinceShot = 0;
}

void AutoplayArrows::Frame() {
    ++framesSinceShot;
    StreamerGame2* arrows = game.Get();
    if (!arrows || !arrows->IsGameActive() || arrows->IsOver()) return;
    if (blockedShot) {
        // The second of two quick presses lands on the arrow still in flight before it.
        PressCounted(arrows->_mainCircle.Get(), "Main Circle (blocked)");
        blockedShot = false;
        return;
    }
    // A full circle may never offer a clear moment: after a while the shot goes anyway.
    if (framesSinceShot < SettleFrames) return;
    if (NearestObstacle(*arrows, Lookahead) <= ClearAngle && framesSinceShot < GiveUpFrames) return;
    PressCounted(arrows->_mainCircle.Get(), "Main Circle");
    blockedShot = arrows->Level() >= FinalLevel;
}

bool AutoplayArrows::Tick(AutoplayEnvironment& player, EnvironmentBase& environment, double) {
    auto* home = dynamic_cast<EnvironmentStreamerHome2*>(&environment);
    StreamerGame2* arrows = home ? home->_streamerGame2.Get() : nullptr;
    // The notification scales up as it is armed: a tap before it has its size would miss it.
    if (auto* note = home ? home->_phoneNotification.Get() : nullptr;
        note && note->IsArmed() && note->GetNode()->LocalScale().x < 0.99f)
        return true;
    if (!arrows || arrows->IsExited() || !arrows->IsScreenActive()) return false;
    game = arrows;
    if (player.IsBusy() || IsReleasePending()) return true;
    if (Shown(arrows->_startScreen)) {
        PressCounted(arrows->_startScreen.Get(), "Start Screen");
        return true;
    }
    if (!arrows->IsOver()) return true;                     // the frame hook shoots; a run in play is progress
    if (!Shown(arrows->_levelCompleteScreen)) return true;  // the result screen comes 1 s after the hit
    if (!reported) {
        reported = true;
        engine::Log::Info("autoplay: arrows level " + std::to_string(arrows->Level()) + " score " +
                          std::to_string(arrows->Score()));
    }
    Node* exit = arrows->_levelCompleteScreen->FindDeep("Exit Button", false);
    if (exit) player.Tap(exit);
    return exit != nullptr;
}
