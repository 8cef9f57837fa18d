#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace {

// One frame of 10,000 running node tweens (scale, endless yoyo, the default ease), through the frame loop.
void BM_TweenAdvance10k(benchmark::State& state) {
    engine::Engine::ResetForTests();
    for (int i = 0; i < 10000; ++i) {
        engine::Node* n = engine::Node::Create("n");
        engine::Tween::ScaleTo(n, 2.0f, 1.0f + (i % 7) * 0.1f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine::Engine::Step();
    for (auto _ : state) engine::Engine::Step();
    engine::Engine::ResetForTests();
}
BENCHMARK(BM_TweenAdvance10k)->Unit(benchmark::kMicrosecond);

// The same frame with the 10,000 tweens held in 2,500 four-step sequences.
void BM_TweenSequences10k(benchmark::State& state) {
    engine::Engine::ResetForTests();
    for (int i = 0; i < 2500; ++i) {
        engine::Node* n = engine::Node::Create("n");
        engine::Sequence::Create()
            .Append(engine::Tween::ScaleTo(n, 2.0f, 0.5f))
            .Join(engine::Tween::LocalMoveTo(n, {1, 0, 0}, 0.5f))
            .Append(engine::Tween::ScaleTo(n, 1.0f, 0.5f))
            .Join(engine::Tween::LocalMoveTo(n, {0, 0, 0}, 0.5f))
            .SetLoops(-1);
    }
    engine::Engine::Step();
    for (auto _ : state) engine::Engine::Step();
    engine::Engine::ResetForTests();
}
BENCHMARK(BM_TweenSequences10k)->Unit(benchmark::kMicrosecond);

}  // namespace
