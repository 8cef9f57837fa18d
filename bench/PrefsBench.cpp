#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/storage/FileOps.h"
#include "engine/platform/storage/Paths.h"
#include "engine/platform/storage/Prefs.h"

namespace fs = std::filesystem;

namespace {

// The real file operations, counting the saves (renames into place) and the flushes to disk.
class CountingOps : public engine::FileOps {
public:
    bool Sync(int fd) override {
        ++syncs;
        return FileOps::Sync(fd);
    }
    bool SyncFolder(const std::string& folder) override {
        ++syncs;
        return FileOps::SyncFolder(folder);
    }
    bool Rename(const std::string& from, const std::string& to) override {
        ++writes;
        return FileOps::Rename(from, to);
    }
    long writes = 0;
    long syncs = 0;
};

// A frame in which 1,000 setters run (as a level's end stores its results), with the frame's end.
void BM_PrefsSetter(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("prefs-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    engine::Engine::ResetForTests();
    engine::Paths::SetPersistentDataPath(folder.string());
    engine::Prefs::Reload();
    std::vector<std::string> keys;
    for (int i = 0; i < 1000; ++i) keys.push_back("Key" + std::to_string(i % 40));  // a few keys, set many times
    int round = 0;
    auto hook = engine::Engine::AddHook(engine::EnginePhase::Update, [&] {
        for (const auto& key : keys) engine::Prefs::SetInt(key, ++round);
    });
    engine::Engine::Step();  // the first load and save are not counted

    auto ownedOps = std::make_unique<CountingOps>();
    CountingOps* ops = ownedOps.get();
    engine::FileOps::SetForTests(std::move(ownedOps));
    for (auto _ : state) engine::Engine::Step();
    state.counters["writes/frame"] = benchmark::Counter(static_cast<double>(ops->writes) / state.iterations());
    state.counters["fsyncs/frame"] = benchmark::Counter(static_cast<double>(ops->syncs) / state.iterations());

    engine::FileOps::SetForTests(nullptr);
    hook.Release();
    engine::Engine::ResetForTests();
    engine::Paths::ResetForTests();
    engine::Prefs::Reload();
    std::error_code ec;
    fs::remove_all(folder, ec);
}
BENCHMARK(BM_PrefsSetter)->Unit(benchmark::kMillisecond);

}  // namespace
