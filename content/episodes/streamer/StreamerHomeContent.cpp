/*
 * Builds the first streamer room as a template and hooks up its scripted player. The build starts
 * from the shared room, hangs the runner on the screen node that comes back from it, and then
 * fills the handles of the environment script with bubbles and chat. Registering also runs the
 * configuration check and logs what it finds.
 */
#include "content/episodes/streamer/StreamerHomeContent.h"

#include "content/autoplay/AutoplayEnvironment.h"
#include "content/autoplay/minigames/AutoplayStreamer.h"
#include "content/episodes/EnvironmentKit.h"
#include "content/episodes/streamer/StreamerRoomArt.h"
#include "content/episodes/streamer/StreamerRunnerContent.h"
#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "environments/streamer/EnvironmentStreamerHome.h"
#include "environments/streamer/StreamerChatFeed.h"
#include "environments/streamer/StreamerDinoGame.h"
#include "framework/config/GameConfig.h"
#include "levelflow/helpers/PopupSpawner.h"

using engine::Node;
using EnvironmentKit::Bubble;
using StreamerRoomArt::StreamBubblesPos;

namespace StreamerHomeContent {

namespace {

// Where the room's own things stand, in the root's space (the room: StreamerRoomArt).
constexpr glm::vec3 BubblesPos{-2.2f, 2.6f, -1.2f};
constexpr glm::vec3 ChatPos{4.0f, 1.4f, -0.4f};  // beside the computer

const std::vector<Bubble> BeforeStreamBubbles = {{"今天是我第一次直播！"}, {"打开电脑开始吧。"}};
const std::vector<Bubble> StreamBubbles = {{"大家好，欢迎来到我的直播间！"}, {"今天我们来玩跑酷小游戏！", true}};

// The screen from AddRoom is the runner's parent, so the room has to exist before the game. The
// chat hangs on the root instead, and its place is therefore in root space.
Node* Build(Node* parent) {
    Node* root = Node::Create("EnvironmentStreamerHome", parent);
    auto* home = root->AddComponent<EnvironmentStreamerHome>();
    Node* screen = StreamerRoomArt::AddRoom(*home, "StreamerRoomBG");
    home->_streamerDinoGame = StreamerRunnerContent::AddDinoGame(screen);
    StreamerRunnerContent::AddChatFeed(root)->GetNode()->SetLocalPosition(ChatPos);

    home->_beforeStreamPopups =
        EnvironmentKit::AddBubbles(root, "Streamer Before Stream Bubbles", BeforeStreamBubbles, BubblesPos);
    home->_streamPopups = EnvironmentKit::AddBubbles(root, "Streamer Stream Bubbles", StreamBubbles, StreamBubblesPos);
    return root;
}

}  // namespace

// The runner's block and bubble templates are registered first, because the game and the feed hold
// them by name. Faults from Check are logged and do not undo the registration.
void Register() {
    StreamerRunnerContent::Register();
    engine::Templates::Register("EnvironmentStreamerHome", Build);
    AutoplayEnvironment::Register(eEnvironments::StreamerHome, [] { return std::make_unique<AutoplayStreamer>(); });
    for (const auto& fault : Check()) engine::Log::Error("[StreamerHomeContent] " + fault);
}

std::vector<std::string> Check() {
    std::vector<std::string> faults;
    auto* config = TulvoSDK::GameConfig::Instance();
    // Without a configuration there is nothing to test, so an empty list does not prove that the
    // values were looked at.
    if (!config) return faults;
    const auto& vars = config->Environments.streamerDinoGame;
    const std::string where = "Environments.streamerDinoGame.";
    if (vars.Names.empty()) faults.push_back(where + "Names is empty: the chat bubbles have no viewer name");
    if (vars.Messages.empty()) faults.push_back(where + "Messages is empty: the chat bubbles have no message");
    if (vars.Emojis.empty()) faults.push_back(where + "Emojis is empty: the chat bubbles have no emoji");
    // Written as a negated condition so that a NaN counts as a fault too. (1, 1) passes, (0, 2)
    // and (2, 1) do not.
    if (!(vars.BlockSpawnRange.x > 0 && vars.BlockSpawnRange.x <= vars.BlockSpawnRange.y))
        faults.push_back(where + "BlockSpawnRange (" + std::to_string(vars.BlockSpawnRange.x) + ", " +
                         std::to_string(vars.BlockSpawnRange.y) + ") is not 0 < x <= y");
    return faults;
}

}  // namespace StreamerHomeContent
