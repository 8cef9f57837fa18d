#pragma once
// The testers' panel: jumps to a stage by number and restarts from the loading scene. Its controls
// show only with the test tools (Kesh::GameTest::isEnabled). The level field takes digits from the
// keyboard (Backspace removes one) and a tap on it adds one to the number; the button runs
// OnClickLevel. The level flow sets levelComplete.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Assets::Scripts::MyScripts {

class ToolsPopUp final : public engine::Behaviour {
public:
    // Scene data
    engine::Handle<engine::Button> _btnAd;
    engine::Handle<engine::Text> _textLevel;

    void OnClickLevel();  // a whole number above 0: that stage is completed, then "LodingScene" loads

    static inline std::function<void(int stageIndex)> levelComplete;  // LevelManager::MyLevelComplate

protected:
    void Start() override;
    void Update() override;  // keyboard digits into the level field while it shows
    void OnDestroy() override;

private:
    void StepNumber();  // a tap on the level field

    bool bound = false;
};

}  // namespace Assets::Scripts::MyScripts
