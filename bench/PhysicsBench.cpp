// Ray queries against a scene of 1,000 colliders (boxes and spheres, some turned and scaled), the size of a
// busy dressing stage; each iteration is one nearest-hit query along a camera-like ray.
#include <benchmark/benchmark.h>

#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

// Lays the colliders out in rows of 40, so 1,000 of them fill 25 rows. The reset first clears what
// an earlier benchmark built.
void BuildScene(int count) {
    Engine::ResetForTests();
    for (int i = 0; i < count; ++i) {
        Node* n = Node::Create("c" + std::to_string(i));
        // For i = 45 this gives column 5 and row 1: x = -7.5, y = -9.2, and z = 3.
        float x = static_cast<float>(i % 40) * 0.5f - 10.0f;
        float y = static_cast<float>(i / 40) * 0.8f - 10.0f;
        n->SetPosition({x, y, static_cast<float>(i % 7)});
        n->SetLayer(i % 4);
        if (i % 3 == 0) {
            n->AddComponent<SphereCollider>()->SetRadius(0.3f);
        } else {
            // The turn is about z, the axis the rays run along, so boxes keep facing the rays.
            n->SetLocalRotation(glm::angleAxis(glm::radians(static_cast<float>(i % 90)), glm::vec3(0, 0, 1)));
            n->SetLocalScale({1.2f, 0.8f, 1});
            n->AddComponent<BoxCollider>()->SetSize({0.4f, 0.6f, 0.1f});
        }
    }
}

// An 8 by 8 grid of rays from -10 to 7.5 in x and y. They start at z = -10, in front of the
// colliders at z 0 to 6.
std::vector<Ray> Rays() {
    std::vector<Ray> rays;
    for (int i = 0; i < 64; ++i)
        rays.push_back(
            {{static_cast<float>(i % 8) * 2.5f - 10.0f, static_cast<float>(i / 8) * 2.5f - 10.0f, -10.0f}, {0, 0, 1}});
    return rays;
}

void BM_Raycast1000Colliders(benchmark::State& state) {
    BuildScene(1000);
    auto rays = Rays();
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        // The mask has bits 0 to 2 set, while BuildScene spreads the nodes over layers 0 to 3. The
        // index wraps, so the 64 rays are used in turn.
        hits += Physics::Raycast(rays[i++ % rays.size()], hit, Physics::Infinity, 0b0111u) ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    // The share of queries that hit, from 0 to 1.
    state.counters["hitRate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    Engine::ResetForTests();
}
BENCHMARK(BM_Raycast1000Colliders);

void BM_RaycastAll1000Colliders(benchmark::State& state) {
    BuildScene(1000);
    auto rays = Rays();
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Physics::RaycastAll(rays[i++ % rays.size()]));
    Engine::ResetForTests();
}
BENCHMARK(BM_RaycastAll1000Colliders);

}  // namespace
