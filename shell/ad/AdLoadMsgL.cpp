/*
 * Measures this node for the load message, leaving rectTrans as it was when there is no rectangle.
 */
#include "shell/ad/AdLoadMsgL.h"

#include "shell/ad/AdScreenRect.h"

namespace Assets::Scripts::MyScripts {

void AdLoadMsgL::OpenLoadMsgRect() { OpenLoadMsgOver(*this, rectTrans); }

}  // namespace Assets::Scripts::MyScripts
