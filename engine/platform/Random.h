#pragma once
// The game's one source of randomness, so a seed replays a whole game (--seed N). The sequence for a
// seed is the same on every platform and compiler (no std distributions). Until seeded, and after
// Engine::ResetForTests, the sequence is that of seed 0; the game seeds from entropy unless --seed is given.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Random final {
public:
    // Seeding
    static void Seed(uint64_t seed);
    static void SeedFromEntropy();  // a fresh random seed; SeedUsed() tells which
    static uint64_t SeedUsed();

    // Values
    static int Range(int minInclusive, int maxExclusive);        // minInclusive when the range is empty
    static float Range(float minInclusive, float maxInclusive);  // both ends may come out
    static float Value01();                                      // 0..1, both ends included
    static bool Chance(float probability);                       // true with that probability (0..1)
    static uint32_t NextUInt();

    // Collections
    template <class T>
    static void Shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i) {
            size_t j = static_cast<size_t>(Range(0, static_cast<int>(i)));
            std::swap(items[i - 1], items[j]);
        }
    }
};

}  // namespace engine
