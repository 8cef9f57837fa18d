#pragma once
// The room both streamer homes are built in, in the root's space (the environment camera frames about
// 10.8 x 19.2 units): the doll's place, the backdrop, the desk, the next button and the computer whose
// tap focuses the camera on its screen.
#include <glm/vec3.hpp>
#include <string>

namespace engine {
class Node;
}
class EnvironmentStreamerRoom;

namespace StreamerRoomArt {

inline constexpr glm::vec3 StreamBubblesPos{-1.6f, 4.2f, -1.5f};  // over the focused screen

// Builds the room around `home` with the computer armed; returns the screen, where the room's game goes.
engine::Node* AddRoom(EnvironmentStreamerRoom& home, const std::string& backdrop);

}  // namespace StreamerRoomArt
