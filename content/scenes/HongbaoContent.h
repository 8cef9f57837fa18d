#pragma once
// The red-packet module's authored objects: the counter "HongBaoTiemCtrl", the window host
// "HongbaoStarterCanvas", the float tip "HongbaoStarterFloatTipCanvas", the online-time widget placed
// under the level manager's red-packet object, and the module's own test scene "HongbaoStarterTest".
namespace engine {
class Node;
}

namespace HongbaoContent {

void Register();                            // the templates and the test scene; idempotent
void AddProgress(engine::Node* hongBaoGo);  // the online-time widget

}  // namespace HongbaoContent
