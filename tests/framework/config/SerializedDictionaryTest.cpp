/*
 * Checks a dictionary stored as two parallel lists, both directly and through JSON.
 * OnAfterDeserialize builds the map once the lists are filled, and OnBeforeSerialize writes the
 * lists anew from the map.
 */
#include "framework/config/SerializedDictionary.h"
#include "tests/framework/FrameworkTestScene.h"

namespace {

using Dict = SerializedDictionary<int, std::string>;
using SerializedDictionaryTest = FrameworkTest;

TEST_F(SerializedDictionaryTest, ARepeatedKeyKeepsItsLastValue) {
    Dict d;
    // Key 2 comes with "a" and later with "d": the later value wins, but the key keeps its first
    // place when written back.
    d.keyData = {2, 5, 7, 2};
    d.valueData = {"a", "b", "c", "d"};
    d.OnAfterDeserialize();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d.at(2), "d");

    d.OnBeforeSerialize();  // each key once, in enumeration order
    EXPECT_EQ(d.keyData, (std::vector<int>{2, 5, 7}));
    EXPECT_EQ(d.valueData, (std::vector<std::string>{"d", "b", "c"}));
}

TEST_F(SerializedDictionaryTest, UnevenListsPairUpToTheShorterWithOneLogLine) {
    for (auto [keys, values] : std::vector<std::pair<std::vector<int>, std::vector<std::string>>>{
             {{1, 2, 3}, {"x"}}, {{1}, {"x", "y", "z"}}}) {
        Dict d;
        d.keyData = keys;
        d.valueData = values;
        // Cleared in each round so that the count of 1 covers this pair of lists alone.
        engine::Log::Clear();
        d.OnAfterDeserialize();
        EXPECT_EQ(d.size(), 1u);
        EXPECT_EQ(d.at(1), "x");
        EXPECT_EQ(engine::Log::Lines().size(), 1u);
    }
}

TEST_F(SerializedDictionaryTest, JsonFormIsTwoLists) {
    Dict empty;
    EXPECT_EQ(nlohmann::json(empty).dump(), R"({"keyData":[],"valueData":[]})");
    // The conversion from JSON fills the map too, with no separate OnAfterDeserialize call.
    Dict back = nlohmann::json::parse(R"({"keyData":[4,4],"valueData":["p","q"]})").get<Dict>();
    EXPECT_EQ(back.at(4), "q");
}

}  // namespace
