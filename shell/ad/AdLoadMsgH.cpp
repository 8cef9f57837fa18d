/*
 * Opens the load message over this node; rectTrans keeps its earlier value when nothing can be
 * measured.
 */
#include "shell/ad/AdLoadMsgH.h"

#include "shell/ad/AdScreenRect.h"

namespace Assets::Scripts::MyScripts {

void AdLoadMsgH::OpenLoadMsgRect() { OpenLoadMsgOver(*this, rectTrans); }

}  // namespace Assets::Scripts::MyScripts
