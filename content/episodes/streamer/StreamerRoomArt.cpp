/*
 * Sets up the parts both streamer homes share and wires them into the environment script it is
 * given. The computer is the link: the environment holds it as its interaction, it holds its
 * screen as camera target, and the caller gets that same screen to put a game on.
 */
#include "content/episodes/streamer/StreamerRoomArt.h"

#include "content/episodes/EnvironmentKit.h"
#include "engine/core/Node.h"
#include "environments/streamer/EnvironmentStreamerRoom.h"
#include "environments/streamer/StreamerComputer.h"

namespace StreamerRoomArt {

namespace {

constexpr glm::vec3 DollPos{-2.6f, -2.2f, -0.5f};
constexpr glm::vec3 NextButtonPos{2.6f, -6, -1};
constexpr glm::vec3 ComputerPos{1.0f, 1.4f, -0.2f};
constexpr float ComputerSize = 4.2f;
constexpr glm::vec3 ScreenPos{0, 0.2f, -0.3f};  // in the computer
constexpr float BackdropSize = 12;

}  // namespace

engine::Node* AddRoom(EnvironmentStreamerRoom& home, const std::string& backdrop) {
    engine::Node* root = home.GetNode();
    EnvironmentKit::AddPlaces(home, DollPos);
    // The backdrop hangs on the camera target, so it must come after AddPlaces. It sits 1 unit
    // further back in z.
    EnvironmentKit::AddSprite(home.CameraTargetPos.Get(), "Backdrop", backdrop, BackdropSize,
                              EnvironmentKit::BackdropOrder, {0, 0, 1});
    EnvironmentKit::AddSprite(root, "Streamer Desk", "StreamerDesk", 7, EnvironmentKit::PropOrder - 6,
                              {1.2f, -1.2f, 0});
    EnvironmentKit::AddNextButton(home, root, NextButtonPos);

    auto* computer = EnvironmentKit::AddTapProp<StreamerComputer>(root, "Streamer Computer", "StreamerComputer",
                                                                  ComputerSize, ComputerPos);
    computer->IsConnected = true;  // the room arms it: after its first bubbles, or as its episode starts
    // A child of the computer, so the focus point and the game on it follow when the computer is
    // moved.
    engine::Node* screen = EnvironmentKit::Place(computer->GetNode(), "Computer Screen", ScreenPos);
    computer->_cameraTargetPos = screen;
    home._computerInteraction = computer;
    return screen;
}

}  // namespace StreamerRoomArt
