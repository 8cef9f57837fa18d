/*
 * Hands EnterGame to the shell as its ready callback, which starts the LoadMain routine on the
 * scene's own runner. Update and LateUpdate drive that runner, and once LoadMain has set
 * sceneLoad, Update copies its progress to the bar.
 */
#include "shell/game/LoadingScene.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/ui/graphics/Image.h"
#include "shell/game/GameCtrl.h"
#include "shell/stats/MyGameTj.h"

namespace {
std::string ProgressText(float p) {
    // std::to_string gives six decimals: 0.45 comes as "0.450000", and 1 as "1.000000", which also
    // has to lose its point.
    std::string s = std::to_string(p);  // trailing zeros trimmed: 0.45, 0.9, 1
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

Kesh::TaskRoutine LoadMain(engine::Handle<LoadingScene> self) {
    co_yield Kesh::Wait::NextFrame();
    engine::Log::Info("开始切换场景");
    // The script may be destroyed during the frame's wait, hence the handle and this check.
    if (self) self->sceneLoad = engine::SceneManager::LoadSceneAsync(LoadingScene::NextScene);
}
}  // namespace

void LoadingScene::Start() { Kesh::GameCtrl::inst()->LoadGame(engine::Bind(this, &LoadingScene::EnterGame)); }

void LoadingScene::EnterGame() {
    Kesh::MyGameTj::LoadingShow();
    runner.Start(LoadMain(engine::Handle<LoadingScene>(this)), "LoadingScene load");
}

void LoadingScene::Update() {
    runner.RunFramePass();
    if (!sceneLoad || !barFill) return;
    const float progress = sceneLoad->progress;
    barFill->SetFillAmount(progress);
    if (progress > ParameterRequestProgress) Kesh::GameCtrl::inst()->InitShowStore();
    engine::Log::Info("sceneLoad.progress=>" + ProgressText(progress));
}

void LoadingScene::LateUpdate() { runner.RunEndOfFramePass(); }
