/*
 * Checks that the command line parser fills a field for each option and reports what it cannot use
 * as a non-empty error string, without throwing.
 */
#include <gtest/gtest.h>

#include "app/Options.h"

TEST(Options, ParsesEveryOption) {
    auto o = Options::Parse({"--headless", "--seconds", "2.5", "--screenshot", "out.png", "--autoplay", "--levels", "3",
                             "--data-dir", "/tmp/d", "--assets", "/tmp/a", "--seed", "42", "--debug"});
    // Stops here on an error, because seconds, levels and seed are dereferenced below and must
    // hold a value.
    ASSERT_EQ(o.error, "");
    EXPECT_TRUE(o.headless);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(*o.levels, 3);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.assetsDir, "/tmp/a");
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_TRUE(o.debug);
}

TEST(Options, RejectsWhatItCannotUse) {
    // Besides missing values and text that is no number, these cover numbers out of range,
    // --levels without --autoplay and a --bridge-send one value short.
    const std::vector<std::vector<std::string>> bad = {
        {"--seconds"},
        {"--seconds", "abc"},
        {"--seconds", "-1"},
        {"--seconds", "nan"},
        {"--levels", "0", "--autoplay"},
        {"--levels", "2"},
        {"--seed", "-3"},
        {"--seed", "12x"},
        {"--frobnicate"},
        {"--data-dir"},
        {"--bridge-send", "CoreManager", "GetGameConfigCallBack"},
    };
    for (const auto& args : bad) {
        EXPECT_NE(Options::Parse(args).error, "") << args[0];
    }
}

TEST(Options, BridgeSendTakesThreeValuesAllowsAnEmptyTextAndRepeats) {
    // The empty third value is taken as the text, so the --headless after it is read as an option
    // again.
    auto o = Options::Parse({"--bridge-send", "CoreManager", "GetGameConfigCallBack", "", "--headless", "--bridge-send",
                             "PayManager", "PayCheckCallBack", "7#Paysuccess#x"});
    ASSERT_EQ(o.error, "");
    ASSERT_EQ(o.bridgeSends.size(), 2u);
    EXPECT_EQ(o.bridgeSends[0].object, "CoreManager");
    EXPECT_EQ(o.bridgeSends[0].method, "GetGameConfigCallBack");
    EXPECT_EQ(o.bridgeSends[0].text, "");
    EXPECT_EQ(o.bridgeSends[1].object, "PayManager");
    EXPECT_EQ(o.bridgeSends[1].text, "7#Paysuccess#x");
    EXPECT_TRUE(o.headless);
}
