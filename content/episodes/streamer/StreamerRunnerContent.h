#pragma once
// The streamer's runner and chat feed as built into a scene: the runner's view (start view, result view
// with play-again and exit buttons, the figure, the blocks' run, score labels, confetti and hint hands)
// and the chat feed beside it, with the block and chat bubble templates they copy.
namespace engine {
class Node;
}
class StreamerDinoGame;
class StreamerChatFeed;

namespace StreamerRunnerContent {

inline constexpr const char* BlockTemplate = "StreamerDinoBlock";
inline constexpr const char* ChatMessageTemplate = "StreamerChatMessage";

void Register();                                      // the block and chat bubble templates
StreamerDinoGame* AddDinoGame(engine::Node* parent);  // a hidden view, centred on the parent
StreamerChatFeed* AddChatFeed(engine::Node* parent);

}  // namespace StreamerRunnerContent
