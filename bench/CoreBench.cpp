#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"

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

}  // namespace
