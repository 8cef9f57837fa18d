/*
 * Builds the streamer's second home episode with the arrow game on the computer screen. Build sets
 * up the room, hangs the game from the screen it returns, then adds the stream bubbles and the
 * phone to the root. The game gets its arrows by template name, so Register enters the arrow
 * template as well as the environment. Drawing orders count up from the shared view order, and
 * where two parts have equal orders the depth decides. Check looks at the configured values, not
 * at the built nodes.
 */
#include "content/episodes/streamer/StreamerHome2Content.h"

#include <glm/gtc/quaternion.hpp>

#include "content/autoplay/AutoplayEnvironment.h"
#include "content/autoplay/minigames/AutoplayArrows.h"
#include "content/dressing/DressingArt.h"
#include "content/episodes/EnvironmentKit.h"
#include "content/episodes/streamer/ScreenGameArt.h"
#include "content/episodes/streamer/StreamerRoomArt.h"
#include "content/scenes/PhoneContent.h"
#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/graphics/Text.h"
#include "environments/MultipleTapTutorial.h"
#include "environments/phone/PubPhoneNotification.h"
#include "environments/streamer/EnvironmentStreamerHome2.h"
#include "environments/streamer/StreamerExitButton.h"
#include "environments/streamer/StreamerGame2.h"
#include "environments/streamer/StreamerGame2Arrow.h"
#include "environments/streamer/StreamerPlayAgainButton.h"
#include "framework/config/GameConfig.h"
#include "levelflow/helpers/PopupSpawner.h"

using DressingArt::AddBox;
using engine::Node;
using EnvironmentKit::AddSprite;
using EnvironmentKit::Bubble;
using EnvironmentKit::Place;
using ScreenGameArt::AddButton;
using ScreenGameArt::ViewOrder;
using StreamerRoomArt::StreamBubblesPos;

namespace StreamerHome2Content {

namespace {

// Where the room's own things stand, in the root's space (the room: StreamerRoomArt).
constexpr glm::vec3 NotificationPos{0, 4.6f, -2};
constexpr glm::vec3 PhonePos{0.6f, -0.8f, -2};

// The game, in the screen's space (about 6 x 3.6 units). The circle's rim spot is straight below its
// centre; arrows point up, their node at the tip.
constexpr glm::vec3 CircleCentre{0, 0.5f, -0.1f};
// The arrow's stopping point is derived from this: 0.5 - 0.7 puts the rim spot at y -0.2. From the
// spawn point at -1.5 an arrow therefore travels 1.3 units.
constexpr float CircleRadius = 0.7f;
constexpr glm::vec3 SpawnPos{0, -1.5f, -0.1f};
constexpr glm::vec3 HeadSize{0.2f, 0.16f, 0.4f};   // the trigger tip, around the node
// Centred half its length below the node, so it spans y 0 to -0.6 while the head's box reaches
// only 0.08 either side of the tip.
constexpr glm::vec3 ShaftSize{0.06f, 0.6f, 0.4f};  // "Block", from the tip back
constexpr glm::vec3 PegSize{0.12f, 0.12f, 0.4f};
// 180 puts the peg at the top, opposite the rim spot. Each further angle in the list adds one more
// peg.
constexpr float PegAngles[] = {180};  // degrees from the rim spot, in the circle's space

const std::vector<Bubble> StreamBubbles = {{"大家好，今天玩射箭小游戏！"}, {"箭不要碰到箭哦！", true}};

// Labels sort with the result panel, so nearness decides: the panel's own texts sit in front of it and
// the game's counters behind it.
constexpr int LabelOrder = ViewOrder + 3;

// Takes the position before the text, unlike the shared helper it forwards to, and fills in the
// order most labels here use.
engine::Text* AddLabel(Node* parent, const std::string& name, glm::vec3 at, const std::string& text,
                       int order = LabelOrder) {
    return DressingArt::AddLabel(parent, name, text, order, at);
}

Node* BuildArrow(Node* parent) {
    Node* root = Node::Create(ArrowTemplate, parent);
    auto* arrow = root->AddComponent<StreamerGame2Arrow>();
    // A kinematic body is placed by code and not by gravity or forces, so the arrow goes where the
    // game puts it.
    root->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    Node* body = Node::Create("Body", root);
    // Holds the pictures alone. The two colliders are on sibling nodes, so changes to the body do
    // not touch them.
    arrow->_body = body;
    AddSprite(body, "Arrow Head", "ArrowHead", HeadSize.x, ViewOrder + 3);
    AddSprite(body, "Arrow Shaft", "ArrowShaft", ShaftSize.y, ViewOrder + 2, {0, -ShaftSize.y / 2, 0});
    Node* tip = Node::Create("Tip", root);
    // Tip and shaft are separate nodes because they play different parts: the tip is a trigger
    // without a tag, the shaft a solid box tagged as something to hit.
    AddBox(tip, HeadSize)->SetIsTrigger(true);
    Node* shaft = Place(root, "Shaft", {0, -ShaftSize.y / 2, 0});
    // The same tag as the pegs, so a tip can recognise both an earlier arrow and a peg by one
    // test.
    shaft->SetTag("Block");
    AddBox(shaft, ShaftSize);
    return root;
}

StreamerGame2* AddGame(Node* parent) {
    Node* root = Node::Create("Streamer Game 2", parent);
    auto* game = root->AddComponent<StreamerGame2>();
    game->_arrows = ArrowTemplate;
    Node* view = Node::Create("Arrow Game View", root);
    // The component stays on the root and only this view is switched on and off, so the game
    // object remains active while nothing is on the screen.
    game->_base = view;
    game->_backGround = AddSprite(view, "Game Background", "ArrowGameBG", 6.0f, ViewOrder - 1);

    Node* circle =
        AddSprite(view, "Main Circle", "ArrowCircle", 2 * CircleRadius, ViewOrder + 1, CircleCentre)->GetNode();
    game->_mainCircle = circle;
    for (float angle : PegAngles) {
        // A peg on the rim, placed by turning a holder so the peg turns with the circle.
        Node* holder = Node::Create("Peg Holder", circle);
        // The peg hangs 0.76 below the holder: the 0.7 radius plus half its own 0.12 length.
        // Turning the holder by 180 swings it to 0.76 above the centre, and since the holder
        // belongs to the circle the peg turns along.
        holder->SetLocalRotation(glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1)));
        Node* peg =
            AddSprite(holder, "Peg", "ArrowPeg", PegSize.y, ViewOrder + 2, {0, -CircleRadius - PegSize.y / 2, 0})
                ->GetNode();
        peg->SetTag("Block");
        AddBox(peg, PegSize);
    }
    game->_arrowSpawnPoint = Place(view, "Arrow Spawn Point", SpawnPos);
    // A child of the view and not of the circle, so the target stays straight below the centre
    // while the circle turns.
    game->_arrowTargetPos = Place(view, "Arrow Target Pos", CircleCentre + glm::vec3(0, -CircleRadius, 0));

    game->_levelText = AddLabel(view, "Level Text", {-2.2f, 1.5f, -0.2f}, "");
    game->_arrowCounter = AddLabel(view, "Arrow Counter", {0, -1.0f, -0.2f}, "");
    Node* punch = Place(view, "Score Punch", {2.2f, 1.5f, -0.2f});
    game->_scorePunch = punch;
    // The score hangs from its own small node, so an effect on that node carries the text with it
    // and leaves the other labels alone.
    game->_scoreText = DressingArt::AddLabel(punch, "0", LabelOrder);
    game->_highScoreText = AddLabel(view, "High Score Text", {2.0f, 1.1f, -0.2f}, "");

    // Sorts at view order + 6, over the start and result panels but under the hint hands.
    game->_confettis = ScreenGameArt::AddConfetti(view);
    game->_tutorialHand =
        AddSprite(view, "Press Hint", "TutorialHand", 0.8f, ViewOrder + 7, {0.6f, -1.4f, -0.3f})->GetNode();
    game->_tutorialHand->SetActive(false);

    Node* start = Node::Create("Start Screen", view);
    // Panel and text share one order, so the text needs its smaller z, -0.3 against -0.25, to
    // appear in front.
    AddSprite(start, "Start Panel", "ArrowStartPanel", 3.0f, ViewOrder + 5, {0, 0, -0.25f});
    AddLabel(start, "Start Text", {0, 0, -0.3f}, "点击开始", ViewOrder + 5);  // over the start panel
    game->_startScreen = start;

    Node* result = Node::Create("Level Complete Screen", view);
    // Shares its order with the counters and the result text. By depth the counters at -0.2 fall
    // behind the panel at -0.3, and the score at -0.35 lies in front.
    AddSprite(result, "Result Panel", "ArrowResultPanel", 4.0f, ViewOrder + 3, {0, 0.3f, -0.3f});
    game->_scoreTextV2 = AddLabel(result, "Result Score Text", {0, 0.9f, -0.35f}, "");
    // The list order is play again first, then exit. Both sort one above the panel.
    game->_buttons.emplace_back(
        AddButton<StreamerPlayAgainButton>(result, "Play Again Button", "ArrowPlayAgain", {-1.0f, 0, -0.4f}));
    game->_buttons.emplace_back(
        AddButton<StreamerExitButton>(result, "Exit Button", "ArrowExitButton", {1.0f, 0, -0.4f}));
    game->_levelCompleteScreen = result;
    result->SetActive(false);

    // The result buttons' hint sits beside the result screen, so hiding the screen leaves it to StopHints.
    Node* hintNode = Node::Create("Result Hints", view);
    auto* hints = hintNode->AddComponent<MultipleTapTutorial>();
    // The highest order in the view, so the hand also shows over the buttons.
    hints->_movingHint = AddSprite(hintNode, "Result Hint Hand", "TutorialHand", 0.8f, ViewOrder + 8)->GetNode();
    hints->_movingHint->SetActive(false);
    game->_multipleTapTutorial = hints;

    // Hidden as a whole until the game opens. The start screen inside keeps its own active state
    // and appears together with the view, while the result screen and both hands stay off until
    // switched on themselves.
    view->SetActive(false);
    return game;
}

Node* Build(Node* parent) {
    Node* root = Node::Create("EnvironmentStreamerHome2", parent);
    auto* home = root->AddComponent<EnvironmentStreamerHome2>();
    // AddRoom returns the screen node, and hanging the game there makes its coordinates relative
    // to the screen.
    Node* screen = StreamerRoomArt::AddRoom(*home, "StreamerRoom2BG");
    home->_streamerGame2 = AddGame(screen);
    home->_streamPopups = EnvironmentKit::AddBubbles(root, "Streamer Stream Bubbles", StreamBubbles, StreamBubblesPos);

    auto phone = PhoneContent::AddPhone(root, NotificationPos, PhonePos);
    home->_phoneNotification = phone.notification;
    return root;
}

}  // namespace

void Register() {
    engine::Templates::Register(ArrowTemplate, BuildArrow);
    engine::Templates::Register("EnvironmentStreamerHome2", Build);
    // A factory and not a shared object: each call makes a new player.
    AutoplayEnvironment::Register(eEnvironments::StreamerHome2, [] { return std::make_unique<AutoplayArrows>(); });
    // Runs last and only logs, so a poor configuration does not keep the templates from being
    // registered.
    for (const auto& fault : Check()) engine::Log::Error("[StreamerHome2Content] " + fault);
}

std::vector<std::string> Check() {
    std::vector<std::string> faults;
    auto* config = TulvoSDK::GameConfig::Instance();
    // Without a configuration there is nothing to judge, so the list comes back empty and not as a
    // fault.
    if (!config) return faults;
    const auto& vars = config->Environments.StreamerGame2;
    const std::string where = "Environments.StreamerGame2.";
    // Catches zero and negative amounts; exactly one arrow is allowed.
    if (vars.ArrowAmountPerLevel < 1)
        faults.push_back(where + "ArrowAmountPerLevel is " + std::to_string(vars.ArrowAmountPerLevel) +
                         ": a level needs at least one arrow");
    if (vars.BackgroundColors.empty())
        faults.push_back(where + "BackgroundColors is empty: the screen keeps its colour");
    if (vars.RotationSpeedPerLevel.Keys.empty())
        faults.push_back(where + "RotationSpeedPerLevel has no keys: the circle would not turn");
    return faults;
}

}  // namespace StreamerHome2Content
