/*
 * Produces every random value from one shared PCG32 generator, so the seed and the order of calls
 * decide the whole sequence. Seeding restarts it and remembers the seed for SeedUsed; each draw
 * moves it on, so an added or removed draw shifts all later results.
 */
#include "engine/platform/Random.h"

#include <algorithm>
#include <random>

#include "engine/core/Engine.h"

namespace engine {

namespace {

// PCG32 (O'Neill): small, fast, and the same sequence everywhere.
struct Pcg32 {
    uint64_t state = 0;
    uint64_t inc = 1;
    void Seed(uint64_t seed) {
        state = 0;
        // The increment must be odd for the generator to run through its full period.
        inc = (seed << 1u) | 1u;
        Next();
        state += 0x853c49e6748fea9bULL ^ seed;
        Next();
    }
    uint32_t Next() {
        uint64_t old = state;
        state = old * 6364136223846793005ULL + inc;
        uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        uint32_t rot = static_cast<uint32_t>(old >> 59u);
        // Masking with 31 turns a rotation of 0 into a shift by 0; a shift by 32 would be
        // undefined.
        return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
    }
};

struct State {
    Pcg32 rng;
    uint64_t seed = 0;
    State() { rng.Seed(0); }
};

State& S() {
    static State s;
    return s;
}

// Registered before main, so a first use from inside another reset hook cannot add one mid-reset.
[[maybe_unused]] const bool resetHookAdded = [] {
    Engine::AddResetHook([] { Random::Seed(0); });
    return true;
}();

// Unbiased value below `bound` (Lemire's multiply and reject).
uint32_t Below(uint32_t bound) {
    uint64_t m = static_cast<uint64_t>(S().rng.Next()) * bound;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < bound) {
        uint32_t threshold = static_cast<uint32_t>(-bound) % bound;
        while (low < threshold) {
            m = static_cast<uint64_t>(S().rng.Next()) * bound;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<uint32_t>(m >> 32);
}

}  // namespace

void Random::Seed(uint64_t seed) {
    auto& s = S();
    s.seed = seed;
    s.rng.Seed(seed);
}

void Random::SeedFromEntropy() {
    std::random_device device;
    Seed((static_cast<uint64_t>(device()) << 32) | device());
}

uint64_t Random::SeedUsed() { return S().seed; }

uint32_t Random::NextUInt() { return S().rng.Next(); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first because the full int range spans 4294967295, which overflows int but fits
    // uint32_t.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + Below(span));
}

float Random::Value01() { return static_cast<float>(static_cast<double>(NextUInt()) / 4294967295.0); }

float Random::Range(float minInclusive, float maxInclusive) {
    float v = minInclusive + (maxInclusive - minInclusive) * Value01();
    // Rounding can step just past an end; taking min and max also allows swapped ends.
    return std::clamp(v, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

bool Random::Chance(float probability) {
    // Certain outcomes use up no draw.
    if (probability <= 0) return false;
    if (probability >= 1) return true;
    return static_cast<double>(NextUInt()) / 4294967296.0 < probability;
}

}  // namespace engine
