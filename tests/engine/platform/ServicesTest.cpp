// Random, Clock and Haptics: the small services tests control.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Random.h"

using namespace engine;
using namespace std::chrono;

namespace {

// Each call goes on from where the generator's shared state stands, so two results can be compared
// only when the same seed was set just before each of them.
std::vector<int> Draw(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(Random::Range(0, 1000));
    return out;
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
    Random::Seed(42);
    auto a = Draw(50);
    Random::Seed(42);
    EXPECT_EQ(Draw(50), a);
    Random::Seed(43);
    EXPECT_NE(Draw(50), a);

    // Pinned values: a change of generator or of range mapping would change every recorded replay.
    Random::Seed(7);
    EXPECT_EQ(Draw(3), (std::vector<int>{45, 130, 972}));
    // This raw draw follows three Range draws, so it also pins how much of the generator's
    // sequence those three use up.
    EXPECT_EQ(Random::NextUInt(), 2661393522u);

    // A reset has to leave the generator as Seed(0) does: the five values drawn right after it
    // must match the five drawn after that seed.
    Engine::ResetForTests();
    auto afterReset = Draw(5);
    Random::Seed(0);
    EXPECT_EQ(Draw(5), afterReset);
}

TEST(RandomTest, RangesKeepTheirEnds) {
    Random::Seed(1);
    std::set<int> seen;
    // Range(-2, 3) can give -2, -1, 0, 1 and 2; with 2000 rounds all five turn up, and the fixed
    // seed makes the outcome repeatable.
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);  // max is exclusive
        seen.insert(v);
        float f = Random::Range(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        // Unlike the int overload, the float one is allowed to return its upper end.
        ASSERT_LE(f, 1.5f);
    }
    EXPECT_EQ(seen.size(), 5u);
    // An empty range (4, 4) and a reversed one (4, 1) both give the first argument back.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(4, 1), 4);
    // The width of this range is 2^32 - 1, which does not fit in an int, so a plain int
    // subtraction of the ends would overflow.
    int wide = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
    EXPECT_FALSE(Random::Chance(0));
    EXPECT_TRUE(Random::Chance(1));
}

TEST(ClockTest, TestsSetWallAndMonotonicTime) {
    Clock::SetNowForTests(system_clock::from_time_t(1700000000));  // 2023-11-14 22:13:20 UTC
    // 22:13:20 UTC plus 8 hours is 06:13:20 on the 15th, a Wednesday, which reads as weekday 3.
    Clock::SetLocalOffsetForTests(hours(8));
    LocalDateTime d = Clock::LocalNow();
    EXPECT_EQ(d.year, 2023);
    EXPECT_EQ(d.month, 11);
    EXPECT_EQ(d.day, 15);  // past midnight at UTC+8
    EXPECT_EQ(d.hour, 6);
    EXPECT_EQ(d.weekday, 3);

    Clock::SetElapsedForTests(10);
    // One advance moves both clocks: wall time by 90 s, and elapsed time from 10 to 100. Local
    // time goes from 06:13:20 to 06:14:50, hence minute 14.
    Clock::AdvanceForTests(90);
    EXPECT_EQ(Clock::UnixSeconds(), 1700000090);
    EXPECT_DOUBLE_EQ(Clock::ElapsedSeconds(), 100);
    EXPECT_EQ(Clock::LocalNow().minute, 14);

    Engine::ResetForTests();  // real again
    EXPECT_GT(Clock::UnixSeconds(), 1700000090);
}

TEST(HapticsTest, RequestsAreRecordedCleanedAndPassedOn) {
    struct Counting : HapticsBackend {
        void Play(const HapticRequest&) override { ++*played; }
        int* played;
    };
    int played = 0;
    auto backend = std::make_unique<Counting>();
    // The counter lives in the test and is reached through a pointer because the backend is about
    // to be moved away; after the move, `backend` is null and can no longer be used to set it.
    backend->played = &played;
    Haptics::ResetForTests();
    Haptics::SetBackend(std::move(backend));

    // Requests are recorded after cleaning: amplitude 300 becomes 255, duration -5 becomes 0, and
    // an amplitude left out is stored as -1.
    Haptics::Vibrate(40, 300);
    Haptics::Vibrate(-5);
    Haptics::VibratePattern({0, 50, 100, 50}, 7);  // repeat past the end would loop on nothing
    Haptics::Cancel();
    const auto& r = Haptics::Requests();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].durationMs, 40);
    EXPECT_EQ(r[0].amplitude, 255);
    EXPECT_EQ(r[1].durationMs, 0);
    EXPECT_EQ(r[1].amplitude, -1);
    EXPECT_EQ(r[2].patternMs, (std::vector<long>{0, 50, 100, 50}));
    EXPECT_EQ(r[2].repeat, -1);
    EXPECT_EQ(r[3].kind, HapticKind::Cancel);
    // Cancel reaches the backend through Play like the other requests, so four calls make four
    // plays.
    EXPECT_EQ(played, 4);
    Haptics::ResetForTests();
}

}  // namespace
