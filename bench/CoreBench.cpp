#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"

namespace {

class Spinner : public engine::Behaviour {
public:
    void Update() override { angle += 0.5f; }
    float angle = 0;
};

// One frame's worth of Update calls over 10,000 behaviours.
void BM_BehaviourUpdate10k(benchmark::State& state) {
    engine::Engine::ResetForTests();
    for (int i = 0; i < 10000; ++i) engine::Node::Create("n")->AddComponent<Spinner>();
    engine::Engine::Step();
    for (auto _ : state) engine::Engine::Step();
    engine::Engine::ResetForTests();
}
BENCHMARK(BM_BehaviourUpdate10k)->Unit(benchmark::kMicrosecond);

// One event raised to 1,000 listeners.
void BM_EventRaise1000Listeners(benchmark::State& state) {
    engine::Event<int> event;
    std::vector<engine::Subscription> subs;
    long sum = 0;
    for (int i = 0; i < 1000; ++i) subs.push_back(event.Subscribe([&sum](int v) { sum += v; }));
    for (auto _ : state) event.Raise(1);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EventRaise1000Listeners)->Unit(benchmark::kMicrosecond);

class Sought : public engine::Behaviour {};

// 10,000 nodes (100 roots of 99 children), each with a behaviour; with range(0) the sought type sits on
// the last node in walk order, without it the type is absent.
void BuildLookupScene(bool present) {
    engine::Engine::ResetForTests();
    engine::Node* last = nullptr;
    for (int r = 0; r < 100; ++r) {
        auto* root = engine::Node::Create("root" + std::to_string(r));
        root->AddComponent<Spinner>();
        for (int c = 0; c < 99; ++c)
            (last = engine::Node::Create("n" + std::to_string(c), root))->AddComponent<Spinner>();
    }
    if (present) last->AddComponent<Sought>();
    engine::Engine::Step();
}

void BM_FindObjectOfType(benchmark::State& state) {
    BuildLookupScene(state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(engine::SceneManager::FindObjectOfType<Sought>());
    engine::Engine::ResetForTests();
}
BENCHMARK(BM_FindObjectOfType)->ArgName("present")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same lookups answered by walking the scenes, for comparison in the same run.
void BM_FindObjectOfTypeByWalk(benchmark::State& state) {
    BuildLookupScene(state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(engine::SceneManager::FindObjectOfTypeByWalk<Sought>());
    engine::Engine::ResetForTests();
}
BENCHMARK(BM_FindObjectOfTypeByWalk)->ArgName("present")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
