/*
 * Moves the marker along z alone, keeping its x and y.
 */
#include "levelflow/camera/CameraTargetPos.h"

#include "engine/core/Node.h"

void CameraTargetPos::UpdatePos(glm::vec3 targetPos) {
    glm::vec3 p = GetNode()->Position();
    GetNode()->SetPosition({p.x, p.y, targetPos.z});
}
