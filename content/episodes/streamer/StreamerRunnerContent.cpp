/*
 * Builds the runner game and the chat feed as node trees and connects their scripts to the nodes
 * they drive. Both scripts keep the name of a template for the things they spawn, so Register must
 * have run before the first block or chat bubble is made. The game's script stays on an active
 * root while its whole picture lies in a child view that starts hidden.
 */
#include "content/episodes/streamer/StreamerRunnerContent.h"

#include "content/dressing/DressingArt.h"
#include "content/episodes/EnvironmentKit.h"
#include "content/episodes/streamer/ScreenGameArt.h"
#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/graphics/Text.h"
#include "environments/streamer/StreamerChatFeed.h"
#include "environments/streamer/StreamerDinoGame.h"
#include "environments/streamer/StreamerDinoGamePlayer.h"
#include "environments/streamer/StreamerExitButton.h"
#include "environments/streamer/StreamerMessageBubble.h"
#include "environments/streamer/StreamerPlayAgainButton.h"

using DressingArt::AddBox;
using DressingArt::AddSprite;
using engine::Node;
using ScreenGameArt::AddButton;
using ScreenGameArt::ViewOrder;

namespace StreamerRunnerContent {

namespace {

// The runner's view, in its own space (the computer's screen is about 6 x 3.6 units).
constexpr float Ground = -1.0f;
constexpr glm::vec3 PlayerPos{-2.0f, Ground, -0.1f};
constexpr glm::vec3 PlayerSize{0.5f, 0.8f, 0.4f};
constexpr glm::vec3 BlockSize{0.5f, 0.6f, 0.4f};
// Spawn and target differ in x alone: a block's run is 6.5 units from right to left, past the
// figure at x -2.
constexpr glm::vec3 BlockSpawnPos{3.0f, Ground - 0.1f, -0.1f};
constexpr glm::vec3 BlockTargetPos{-3.5f, Ground - 0.1f, -0.1f};
constexpr glm::vec3 ScorePos{-2.2f, 1.4f, -0.1f};
constexpr glm::vec3 HighScorePos{1.6f, 1.4f, -0.1f};
constexpr glm::vec3 PressHintPos{0, -0.2f, -0.3f};
constexpr glm::vec3 PlayAgainPos{-1.0f, 0, -0.3f};
constexpr glm::vec3 ExitPos{1.0f, 0, -0.3f};
constexpr glm::vec3 ButtonHintPos{0, -0.8f, -0.4f};
constexpr glm::vec3 StartExitPos{2.4f, 1.0f, -0.3f};

// The chat, in the feed's space: bubbles rise from the bottom and go at the top.
constexpr glm::vec3 ChatSpawnPos{0, -2.5f, -0.1f};
constexpr glm::vec3 ChatDeletePos{0, 2.5f, -0.1f};
constexpr glm::vec3 ChatNextPos{0, -1.6f, 0};

// Labels sort with the result panel, so nearness decides: the panel's own text sits in front of it.
engine::Text* AddLabel(Node* parent, const std::string& name, glm::vec3 at, const std::string& text) {
    return DressingArt::AddLabel(parent, name, text, ViewOrder + 3, at);
}

}  // namespace

void Register() {
    // The box centre is raised by half the height, 0.3, so the collider stands on the node's
    // origin. At the spawn height of -1.1 it reaches from -1.1 to -0.5, which overlaps the
    // standing figure's box from -1.0 to -0.2. Changing one size or height changes how high the
    // figure must rise to clear a block.
    engine::Templates::Register(BlockTemplate, [](Node* parent) {
        Node* block = AddSprite(parent, BlockTemplate, "DinoBlock", BlockSize.y, ViewOrder + 2)->GetNode();
        block->SetTag("Block");
        auto* box = AddBox(block, BlockSize);
        box->SetCenter({0, BlockSize.y / 2, 0});
        return block;
    });
    engine::Templates::Register(ChatMessageTemplate, [](Node* parent) {
        Node* bubble = AddSprite(parent, ChatMessageTemplate, "ChatBubble", 2.4f, ViewOrder)->GetNode();
        // The text and the emoji are children of the bubble and start blank; the message script
        // holds them so that they can be filled in for each bubble.
        auto* message = bubble->AddComponent<StreamerMessageBubble>();
        message->_nameText = AddLabel(bubble, "Name Text", {0.2f, 0, -0.05f}, "");
        message->_emojiIcon = AddSprite(bubble, "Emoji", "", 0.4f, ViewOrder + 1, {-1.0f, 0, -0.05f});
        return bubble;
    });
}

StreamerDinoGame* AddDinoGame(Node* parent) {
    Node* root = Node::Create("Streamer Dino Game", parent);
    auto* game = root->AddComponent<StreamerDinoGame>();
    game->_block = BlockTemplate;

    Node* view = Node::Create("Dino View", root);
    // Hiding this child and not the root leaves the node with the game script active.
    game->_base = view;
    AddSprite(view, "Dino Ground", "DinoGround", 6.0f, ViewOrder, {0, Ground - 0.1f, 0});

    Node* player = AddSprite(view, "Dino Player", "DinoPlayer", PlayerSize.y, ViewOrder + 3, PlayerPos)->GetNode();
    player->AddComponent<StreamerDinoGamePlayer>();
    // Kinematic, so gravity and forces do not move the figure. Its box is a trigger, so a block is
    // reported and not pushed against.
    player->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* body = AddBox(player, PlayerSize);
    body->SetCenter({0, PlayerSize.y / 2, 0});
    body->SetIsTrigger(true);
    game->_player = player;

    Node* spawn = Node::Create("Block Spawn Pos", view);
    spawn->SetLocalPosition(BlockSpawnPos);
    game->_blockSpawnPos = spawn;
    Node* target = Node::Create("Block Target Pos", view);
    target->SetLocalPosition(BlockTargetPos);
    game->_blockTargetPos = target;

    game->_scoreText = AddLabel(view, "Score Text", ScorePos, "分数 : 0");
    game->_highScoreText = AddLabel(view, "High Score Text", HighScorePos, "");
    game->_confettis = ScreenGameArt::AddConfetti(view);
    game->_tutorialHand = AddSprite(view, "Press Hint", "TutorialHand", 0.8f, ViewOrder + 7, PressHintPos)->GetNode();
    game->_tutorialHand->SetActive(false);

    // The start screen is left active within the hidden view, so it appears as soon as the view is
    // switched on.
    Node* start = Node::Create("Start Screen", view);
    AddLabel(start, "Start Text", {0, 0.5f, -0.2f}, "点击开始");
    AddButton<StreamerExitButton>(start, "Exit Button", "DinoExitButton", StartExitPos);
    game->_startScreen = start;

    Node* result = Node::Create("Level Complete Screen", view);
    // The panel shares sorting order ViewOrder + 3 with the labels. At z -0.2 it covers the score
    // labels at -0.1, and its own score at -0.3 stays in front of it.
    AddSprite(result, "Result Panel", "DinoResultPanel", 4.0f, ViewOrder + 3, {0, 0.3f, -0.2f});
    game->_scoreTextV2 = AddLabel(result, "Result Score Text", {0, 0.9f, -0.3f}, "");
    // The list holds the two buttons of the result screen; the exit button of the start screen is
    // not in it.
    game->_buttons.emplace_back(
        AddButton<StreamerPlayAgainButton>(result, "Play Again Button", "DinoPlayAgain", PlayAgainPos));
    game->_buttons.emplace_back(AddButton<StreamerExitButton>(result, "Exit Button", "DinoExitButton", ExitPos));
    game->_endTutorialHand =
        AddSprite(result, "Button Hint", "TutorialHand", 0.8f, ViewOrder + 7, ButtonHintPos)->GetNode();
    game->_levelCompleteScreen = result;
    // Switched off on its own, apart from the view, so showing the view does not bring up the
    // result as well.
    result->SetActive(false);

    view->SetActive(false);
    return game;
}

// The three places are children of the feed, so setting the feed's position moves the whole run. A
// bubble's way is 5 units, from y -2.5 to 2.5, with the next-message mark 0.9 above the spawn.
StreamerChatFeed* AddChatFeed(Node* parent) {
    Node* root = Node::Create("Streamer Chat Feed", parent);
    auto* feed = root->AddComponent<StreamerChatFeed>();
    feed->_chatMessage = ChatMessageTemplate;
    feed->_messageSpawnPos = EnvironmentKit::Place(root, "Message Spawn Pos", ChatSpawnPos);
    feed->_messageDeletePos = EnvironmentKit::Place(root, "Message Delete Pos", ChatDeletePos);
    feed->_nextMessagePos = EnvironmentKit::Place(root, "Next Message Pos", ChatNextPos);
    return feed;
}

}  // namespace StreamerRunnerContent
