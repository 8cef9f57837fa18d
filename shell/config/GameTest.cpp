#include "shell/config/GameTest.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "bridge/core/CoreManager.h"
#include "engine/core/common/Log.h"
#include "engine/platform/storage/Paths.h"
#include "engine/platform/storage/Prefs.h"
#include "shell/game/Platform.h"
#include "shell/tasks/Task.h"

namespace Kesh {

namespace {
// Projects of the publisher's test builds, which always get the test tools.
const std::array<std::string, 4> TestProjectIds = {"580264", "580279", "580246", "580297"};

TaskRoutine AskVideoIconAgain() {
    co_yield Wait::Seconds(GameTest::RetrySeconds);
    GameTest::GetOppoVideoStatus();
}
}  // namespace

bool GameTest::IsVideoIconShow() {
    if (!GetSucc) {
        GetOppoVideoStatus();
        engine::Log::Error(std::string(" 获取激励视频开关000002=====>") + (OppoVideoIconShow ? "True" : "False"));
    }
    return OppoVideoIconShow;
}

void GameTest::GetOppoVideoStatus() {
    GetSucc = true;
    ++CurRequsetTimes;
    auto* core = Zeph::CoreManager::Instance();
    const std::string answer = core ? core->GetCustomSwitch(vlogo) : std::string();
    if (answer == "0" || answer == "1") {
        OppoVideoIconShow = answer == "1";
        engine::Log::Error("====获取成功，===>" + answer);
        return;
    }
    if (CurRequsetTimes > RequestTimes) return;
    Task::Start(AskVideoIconAgain());
}

bool GameTest::CheckTestProjectId(const std::string& pid) {
    for (const auto& id : TestProjectIds)
        if (pid == id) isEnabled = true;
    engine::Log::Info("@@@@@@@@@@@@ ProjectId:" + pid + " GameTest.isEnabled:" + (isEnabled ? "True" : "False"));
    return isEnabled;
}

void GameTest::MySetActive(engine::Node* obj, bool vis) {
    if (!obj) {
        engine::Log::Error("====空空空");
        return;
    }
    if (obj->ActiveInHierarchy() && !vis) obj->SetActive(false);
    if (!obj->ActiveInHierarchy() && vis) obj->SetActive(true);
}

bool GameTest::ClearDataFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path root(folder);
    if (folder.empty() || !root.is_absolute() || root == root.root_path()) {
        engine::Log::Error("ResetGameData: refusing the data folder \"" + folder + "\"");
        return false;
    }
    const auto status = fs::symlink_status(root, ec);
    if (fs::is_symlink(status)) {
        engine::Log::Error("ResetGameData: the data folder is a link; nothing deleted");
        return false;
    }
    if (fs::is_directory(status)) {
        // Entries are removed as they are: a link is deleted itself, never the place it points to.
        for (const auto& entry : fs::directory_iterator(root, ec)) {
            std::error_code removeError;
            fs::remove_all(entry.path(), removeError);
            if (removeError)
                engine::Log::Error("ResetGameData: cannot delete " + entry.path().string() + ": " +
                                   removeError.message());
        }
    } else if (fs::exists(status)) {
        fs::remove(root, ec);  // a file where the folder should be
    }
    return true;
}

bool GameTest::ResetGameData() {
    if (!ClearDataFolder(engine::Paths::PersistentDataPath())) return false;
    engine::Prefs::DeleteAll();
    engine::Prefs::Save();
    if (exitApplication)
        exitApplication();
    else
        Platform::ApplicationExit();
    return true;
}

void GameTest::ResetForTests() {
    isEnabled = isSkipVideoAd = isSkipPlaqueAd = skipBanner = skipLoadmsg = false;
    OpenHutui = true;
    ShowHongBao = HW_YSZC = isOppoChanel = false;
    useAdDebug = debugNoAd = debugPlayAgain = false;
    OppoVideoIconShow = true;
    GetSucc = false;
    CurRequsetTimes = 0;
}

}  // namespace Kesh
