#pragma once
// The script of the loading scene "LodingScene": starts the shell, then loads "Main" asynchronously
// while its bar fills, and asks once for the remote game parameters once the load passes 80 %.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "shell/tasks/RoutineRunner.h"

namespace engine {
class Image;
}

class LoadingScene final : public engine::Behaviour {
public:
    static constexpr const char* NextScene = "Main";
    static constexpr float ParameterRequestProgress = 0.8f;  // strictly above this

    // Scene data
    engine::Handle<engine::Image> barFill;              // fill amount 0..1 shows the load
    std::shared_ptr<engine::AsyncOperation> sceneLoad;  // none until the load starts

    void EnterGame();  // the shell is ready: statistics, then the load one frame later

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    Kesh::RoutineRunner runner;
};
