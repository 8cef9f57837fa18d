// The wardrobes built from the tables: every book the environments open exists and can be dressed
// from, names are unique (they key the saved cloth states), and a missing template is found at load.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "content/dressing/Wardrobes.h"
#include "framework/config/GameConfig.h"
#include "stages/dressing/girl/WardrobeBookController.h"
#include "tests/support/GameHarness.h"

namespace {

// The configuration is one shared instance and a test here changes it, so it is cleared on both
// sides. The harness is a member, so it is built before SetUp clears and destroyed after TearDown
// has cleared.
class WardrobeContent : public ::testing::Test {
protected:
    void SetUp() override { TulvoSDK::GameConfig::ClearForTests(); }
    void TearDown() override { TulvoSDK::GameConfig::ClearForTests(); }
    GameHarness harness;
};

TEST_F(WardrobeContent, EveryIncludedWardrobeIsBuiltAndEveryBookCanBeDressed) {
    EXPECT_TRUE(Wardrobes::Check().empty());
    auto* config = TulvoSDK::GameConfig::Instance();
    ASSERT_NE(config, nullptr);
    std::set<std::string> names;
    // Walks every wardrobe in the enum, not just those an environment includes, so a name repeated
    // in an unused book is found too. Inserting into the set reports false for a name already
    // there.
    for (int w = 0; w < EnumCount<eWardrobes>(); ++w)
        for (bool left : {true, false})
            for (const auto& piece : Wardrobes::Page(static_cast<eWardrobes>(w), left))
                EXPECT_TRUE(names.insert(piece.Name).second) << "repeated name " << piece.Name;

    // Slots that never send each other back: a book needs three of them, free of locks.
    const std::set<eClothTypes> independent{eClothTypes::Top,   eClothTypes::Bottom,     eClothTypes::Shoe,
                                            eClothTypes::Bag,   eClothTypes::Accessory1, eClothTypes::Accessory2,
                                            eClothTypes::Socks, eClothTypes::Glasses,    eClothTypes::Hair};
    for (const auto& [env, data] : config->Assets.Environments) {
        // A set, so two unlocked tops count as one slot; what matters is how many different slots
        // can be filled, not how many pieces there are.
        std::set<eClothTypes> free;
        int defaultHair = 0;
        for (eWardrobes w : data.IncludedWardrobes)
            for (bool left : {true, false})
                for (const auto& piece : Wardrobes::Page(w, left)) {
                    // The flag adds 0 or 1, giving the number of default hair pieces across all
                    // the books of this environment.
                    defaultHair += piece.DefaultHair;
                    // The default hair is left out, so the hair slot counts only if the books
                    // offer another unlocked hair piece.
                    if (!piece.Locked && !piece.DefaultHair && independent.contains(piece.Slot))
                        free.insert(piece.Slot);
                }
        // An environment that opens no book has nothing to dress from and would fail both checks
        // below with zero.
        if (data.IncludedWardrobes.empty()) continue;
        EXPECT_GE(free.size(), 3u) << EnumName(env);
        // Exactly one: none and several are both content errors.
        EXPECT_EQ(defaultHair, 1) << EnumName(env);
    }
    int lockedInFirstBook = 0;
    for (eWardrobes w : config->Assets.Environments.at(eEnvironments::College).IncludedWardrobes)
        for (bool left : {true, false})
            for (const auto& piece : Wardrobes::Page(w, left)) lockedInFirstBook += piece.Locked;
    EXPECT_GE(lockedInFirstBook, 2);
}

TEST_F(WardrobeContent, AWardrobeWithoutItsTemplatesIsAContentErrorAtLoad) {
    auto* config = TulvoSDK::GameConfig::Instance();
    ASSERT_NE(config, nullptr);
    // Two separate faults are planted: a record whose right page names an unknown template, and a
    // wardrobe with no record at all. Check runs after both, so it must go on past the first error
    // to report the second.
    config->Assets.Wardrobes[eWardrobes::Wardrobe1].RightWardrobe = "NoSuchWardrobe";
    config->Assets.Wardrobes.erase(eWardrobes::Wardrobe2);
    auto errors = Wardrobes::Check();
    // Looks for a fragment in any of the messages, so their order and the wording around the
    // fragment do not matter.
    auto mentions = [&](const std::string& fragment) {
        for (const auto& e : errors)
            if (e.find(fragment) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(mentions("NoSuchWardrobe"));
    EXPECT_TRUE(mentions("Wardrobe2, which has no record"));
}

// The remainder keeps the counter's sign in C++ and the sign is then dropped: for -4 of 3 it is
// -1, giving spread 1, and for -2 of 3 it is -2, giving spread 2. A wrap-around modulus would give
// 2 and 1 instead. A count of 0 must yield 0, as no remainder exists for it.
TEST(WardrobeBookIndex, TheSpreadFollowsTheSignedRemainderOfTheCounter) {
    struct Case {
        int counter, count, spread;
    };
    for (const Case& c : {Case{0, 3, 0}, Case{1, 3, 1}, Case{3, 3, 0}, Case{-1, 3, 1}, Case{-2, 3, 2}, Case{-3, 3, 0},
                          Case{-4, 3, 1}, Case{5, 1, 0}, Case{-5, 1, 0}, Case{2, 0, 0}})
        EXPECT_EQ(WardrobeBookController::SpreadIndex(c.counter, c.count), c.spread) << c.counter << " of " << c.count;
}

}  // namespace
