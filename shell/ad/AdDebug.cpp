/*
 * Turns the shared ad-debug flag off on disable or destroy, but only while this object is the
 * registered instance, so a spare copy going away leaves the flag alone.
 */
#include "shell/ad/AdDebug.h"

#include "shell/config/GameTest.h"

namespace Kesh {

void AdDebug::Start() { engine::Engine::Destroy(GetNode()); }

void AdDebug::OnDisable() {
    if (Existing() == this) GameTest::useAdDebug = false;
}

void AdDebug::OnDestroy() {
    if (Existing() == this) GameTest::useAdDebug = false;
    SingletonBehaviour::OnDestroy();
}

}  // namespace Kesh
