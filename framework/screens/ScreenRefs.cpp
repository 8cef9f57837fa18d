/*
 * Registers screens by name; the first screen under a name stays and later ones are ignored.
 */
#include "framework/screens/ScreenRefs.h"

#include "framework/screens/ScreenBase.h"

namespace TulvoSDK {

void ScreenRefs::AddScreen(const std::string& i_Name, ScreenBase* i_MenuScreenBase) {
    if (!MenuScreenList.contains(i_Name)) MenuScreenList[i_Name] = i_MenuScreenBase;
}

}  // namespace TulvoSDK
