// The game binary as the shell runs it: a separate process, ended by its clock or by a signal. The
// sanitizer build runs these too, so a fault at process exit shows up here.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/storage/FileOps.h"
#include "engine/platform/storage/Prefs.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "tests/support/GameHarness.h"

namespace fs = std::filesystem;

namespace {

// One run of the game as a child process, owning both the process and its temporary data folder.
// The constructor starts it at once; the test then calls Wait and, once that returns true, reads
// the exit status, prefs and output. These must be read while the object lives, as its destructor
// removes the folder.
struct GameRun {
    fs::path dir;
    pid_t pid = -1;
    int status = -1;  // waitpid status; -1 while running or when it had to be killed

    // `dataFrom`: a data folder left by an earlier run, copied in as the run's own
    explicit GameRun(const std::vector<std::string>& args, const fs::path& dataFrom = {}) {
        dir = fs::temp_directory_path() / ("game-process-" + std::to_string(::getpid()) + "-" +
                                           std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(dir);
        if (!dataFrom.empty()) fs::copy(dataFrom, dir, fs::copy_options::recursive);
        std::vector<std::string> all = {GAME_BINARY, "--headless", "--data-dir", dir.string()};
        all.insert(all.end(), args.begin(), args.end());
        const std::string log = (dir / "out.txt").string();
        pid = ::fork();
        if (pid == 0) {
            // Both output streams go to one file, so a sanitizer report on stderr shows up in
            // Output() too.
            FILE* out = std::freopen(log.c_str(), "w", stdout);
            if (out) ::dup2(::fileno(stdout), 2);
            std::vector<char*> argv;
            for (auto& a : all) argv.push_back(a.data());
            // execv needs the closing null. It returns only on failure, and _exit(127) then ends
            // the child without running the exit handlers it copied from the test process.
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
    }
    ~GameRun() {
        // Status -1 means the child has not been reaped, so it is killed and waited for before its
        // folder goes. A reaped child's pid may already belong to another process and must not be
        // signalled.
        if (status == -1 && pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    bool Wait(double seconds) {  // false when it is still running after that long
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            // WNOHANG makes waitpid return 0 while the child runs, so the loop polls every 20 ms.
            // Success reaps the child, and its status can be fetched just that once.
            if (::waitpid(pid, &status, WNOHANG) == pid) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        status = -1;
        return false;
    }
    // WEXITSTATUS has a meaning only after a normal exit, so a run ended by a signal matches no
    // code.
    bool ExitedWith(int code) const { return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == code; }
    nlohmann::json Prefs() const {
        std::ifstream in(dir / "prefs.json");
        // Parsing without exceptions gives a discarded value for a missing or broken file;
        // is_object() is then false.
        return nlohmann::json::parse(in, nullptr, false);
    }
    std::string Output() const {
        std::ifstream in(dir / "out.txt");
        std::stringstream s;
        s << in.rdbuf();
        std::string text = s.str();
        return text.size() > 4000 ? text.substr(text.size() - 4000) : text;
    }
};

}  // namespace

TEST(GameProcess, ATimedHeadlessRunExitsCleanly) {
    GameRun run({"--seconds", "1"});
    ASSERT_TRUE(run.Wait(120)) << run.Output();
    EXPECT_TRUE(run.ExitedWith(0)) << "status " << run.status << "\n" << run.Output();
}

TEST(GameProcess, TermAndIntEndAHeadlessRunAsClosingTheWindowDoes) {
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        // The clock is set far beyond the test's waits, so only the signal can end the run in
        // time.
        GameRun run({"--seconds", "100000"});
        // Signalled once it runs its frames (the bridge managers announce themselves in the first ones).
        for (int i = 0; i < 1000 && run.Output().find("CoreManager") == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ::kill(run.pid, sig);
        ASSERT_TRUE(run.Wait(60)) << "still running after the signal\n" << run.Output();
        EXPECT_TRUE(run.ExitedWith(0)) << "status " << run.status << "\n" << run.Output();
        auto prefs = run.Prefs();
        EXPECT_TRUE(prefs.is_object() && prefs.contains("DollHouseData")) << "the prefs were not saved at the signal";
        EXPECT_NE(run.Output().find("asked to quit"), std::string::npos);
    }
}

namespace {

// The real file operations, counting the saves of one file.
class SaveCounter : public engine::FileOps {
public:
    explicit SaveCounter(std::string file) : file(std::move(file)) {}
    bool Rename(const std::string& from, const std::string& to) override {
        // A rename onto the watched path counts as one save; the paths are compared as text, so
        // the spelling must match the one Prefs uses.
        if (to == file) ++saves;
        return FileOps::Rename(from, to);
    }
    std::string file;
    int saves = 0;
};

}  // namespace

TEST(GameProcess, PrefsChangedManyTimesInAFrameAreSavedOnceAndTheNextRunReadsThemWhole) {
    GameHarness harness;
    ASSERT_TRUE(harness.BootToMain());
    auto owned = std::make_unique<SaveCounter>(engine::Prefs::FilePath());
    SaveCounter* counter = owned.get();
    engine::FileOps::SetForTests(std::move(owned));
    // Starts at -1 so that a hook that never ran cannot pass for zero saves.
    int savesWithinTheFrame = -1;
    const std::string probe = "第 \"100\" 次\n" + std::string(5000, 'x');
    auto hook = engine::Engine::AddHook(engine::EnginePhase::Update, [&] {
        using TulvoSDK::PlayerPrefManager;
        // The last pass, i = 100, decides what must be on disk: 1000 + 100 = 1100 coins, music
        // muted 1 and haptics 0.
        for (int i = 0; i <= 100; ++i) {
            PlayerPrefManager::SetCoinsAmount(1000 + i);
            PlayerPrefManager::SetIsMusicMuted(i % 2 == 0);
            PlayerPrefManager::SetIsHapticEnabled(i % 2 == 1);
            engine::Prefs::SetString("Probe", i == 100 ? probe : std::to_string(i));
        }
        savesWithinTheFrame = counter->saves;
    });
    engine::Engine::Step();
    hook.Release();
    // Read before the real file operations are put back, since FileOps owns the counter and may
    // destroy it then.
    const int saves = counter->saves;
    engine::FileOps::SetForTests(nullptr);
    EXPECT_EQ(savesWithinTheFrame, 0);
    EXPECT_EQ(saves, 1);

    GameRun next({"--seconds", "1"}, harness.DataDir());
    ASSERT_TRUE(next.Wait(120)) << next.Output();
    ASSERT_TRUE(next.ExitedWith(0)) << next.Output();
    EXPECT_EQ(next.Output().find("kept aside"), std::string::npos) << next.Output();
    auto prefs = next.Prefs();  // saved again by the next run, from what it read
    EXPECT_EQ(prefs.value("CoinsAmount", -1), 1100);
    EXPECT_EQ(prefs.value("IsMusicMuted", -1), 1);
    EXPECT_EQ(prefs.value("IsHapticEnabled", -1), 0);
    EXPECT_EQ(prefs.value("Probe", std::string()), probe);
}
