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

namespace fs = std::filesystem;

namespace {

struct GameRun {
    fs::path dir;
    pid_t pid = -1;
    int status = -1;  // waitpid status; -1 while running or when it had to be killed

    explicit GameRun(const std::vector<std::string>& args) {
        dir = fs::temp_directory_path() / ("game-process-" + std::to_string(::getpid()) + "-" +
                                           std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(dir);
        std::vector<std::string> all = {GAME_BINARY, "--headless", "--data-dir", dir.string()};
        all.insert(all.end(), args.begin(), args.end());
        const std::string log = (dir / "out.txt").string();
        pid = ::fork();
        if (pid == 0) {
            FILE* out = std::freopen(log.c_str(), "w", stdout);
            if (out) ::dup2(::fileno(stdout), 2);
            std::vector<char*> argv;
            for (auto& a : all) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
    }
    ~GameRun() {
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
            if (::waitpid(pid, &status, WNOHANG) == pid) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        status = -1;
        return false;
    }
    bool ExitedWith(int code) const { return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == code; }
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
        GameRun run({"--seconds", "100000"});
        // Signalled once it runs its frames (the bridge managers announce themselves in the first ones).
        for (int i = 0; i < 1000 && run.Output().find("CoreManager") == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ::kill(run.pid, sig);
        ASSERT_TRUE(run.Wait(60)) << "still running after the signal\n" << run.Output();
        EXPECT_TRUE(run.ExitedWith(0)) << "status " << run.status << "\n" << run.Output();
        std::ifstream in(run.dir / "prefs.json");
        auto prefs = nlohmann::json::parse(in, nullptr, false);
        EXPECT_TRUE(prefs.is_object()) << "the prefs were not saved at the signal";
        EXPECT_NE(run.Output().find("asked to quit"), std::string::npos);
    }
}
