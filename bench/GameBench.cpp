// The whole game, headless and in-process, each run from a fresh data folder: the first level (College)
// played by the scripted player, and a cold start to the loading scene's first frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/core/common/Log.h"

namespace fs = std::filesystem;

namespace {

fs::path FreshDataDir() {
    std::random_device rd;
    fs::path dir = fs::temp_directory_path() / ("game-bench-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir);
    return dir;
}

// One run of the game as `game <args> --data-dir <fresh folder>`; the folder goes afterwards, untimed.
void RunGame(benchmark::State& state, std::vector<std::string> args) {
    engine::Log::SetEcho(false);
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine::ResetForTests();
        engine::Log::Clear();
        fs::path dir = FreshDataDir();
        std::vector<std::string> full = args;
        full.insert(full.end(), {"--data-dir", dir.string()});
        Options options = Options::Parse(full);
        state.ResumeTiming();
        int code = GameApp::Run(options);
        state.PauseTiming();
        if (code != 0) state.SkipWithError("the game exited with an error");
        std::error_code ec;
        fs::remove_all(dir, ec);
        state.ResumeTiming();
    }
}

void BM_AutoplayLevel(benchmark::State& state) {
    RunGame(state, {"--headless", "--autoplay", "--levels", "1", "--seed", "7"});
}
BENCHMARK(BM_AutoplayLevel)->Unit(benchmark::kMillisecond)->Iterations(5);

// Start, one frame of the loading scene, exit.
void BM_ColdStart(benchmark::State& state) { RunGame(state, {"--headless", "--seconds", "0.0167", "--seed", "7"}); }
BENCHMARK(BM_ColdStart)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
