#pragma once
// A shot for the CameraBrain: where the real camera should be and what it should see. The live
// virtual camera is the enabled one with the highest priority; among equals, the one enabled last.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"

namespace engine {

// Where a shot puts the camera and its lens.
struct CameraState {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    bool hasLens = false;  // false: the camera keeps its own lens
};

class VirtualCamera final : public Behaviour {
public:
    // Lookup
    static VirtualCamera* Live();                     // the one that wins now, or null
    static std::vector<VirtualCamera*> AllEnabled();  // in enable order

    // Shot
    int Priority() const { return priority; }
    void SetPriority(int value) { priority = value; }
    Node* Follow() const { return follow.Get(); }
    void SetFollow(Node* target) { follow = target; }
    glm::vec3 FollowOffset() const { return followOffset; }  // world offset from the follow target
    void SetFollowOffset(glm::vec3 value) { followOffset = value; }
    Node* LookAt() const { return lookAt.Get(); }
    void SetLookAt(Node* target) { lookAt = target; }
    void SetLookAtGroup(const std::vector<Node*>& members);  // frames the centre of the members' positions
    void ClearLookAtGroup() { group.clear(); }
    size_t LookAtGroupSize() const { return group.size(); }
    void ForceCameraPosition(glm::vec3 position, glm::quat rotation);  // moves the shot there now

    // Lens: unset, the camera keeps its own; set either one and the shot carries both.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value) {
        orthographicSize = value;
        hasLens = true;
    }
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float value) {
        fieldOfView = value;
        hasLens = true;
    }
    bool HasLens() const { return hasLens; }

    // State
    CameraState State() const;  // position from follow or the node, rotation from look-at or the node
    uint64_t EnableSequence() const { return enableSequence; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;                          // applies follow and look-at to the node
    int ExecutionOrder() const override { return 900; }  // after the targets moved, before the brain

private:
    bool GroupCentre(glm::vec3& centre) const;

    int priority = 10;
    Handle<Node> follow;
    glm::vec3 followOffset{0};
    Handle<Node> lookAt;
    std::vector<Handle<Node>> group;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    bool hasLens = false;
    uint64_t enableSequence = 0;
};

}  // namespace engine
