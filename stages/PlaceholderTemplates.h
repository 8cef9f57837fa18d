#pragma once
// Registers the templates that stand in for the dressing subsystem's objects: "Placeholder<Kind>" for
// every stage kind and "PlaceholderDressingDoll", always; and under the configuration's own names (the
// stage templates of Assets.Stages, the dressing doll, the dressed dog, the boy's stage, the shopping
// and beach-clothes handlers) only where no real template is registered yet.
#include <string>

#include "framework/config/GameEnums.h"

namespace TulvoSDK {
class GameConfig;
}

namespace PlaceholderTemplates {

void Register();
std::string StageTemplate(eStages kind);         // "Placeholder<Kind>"
void UseInConfig(TulvoSDK::GameConfig& config);  // points every stage kind and the doll at the stand-ins

}  // namespace PlaceholderTemplates
