#include <gtest/gtest.h>

#include <string>

#include "shell/kit/Serialization.h"

using Kesh::Serialization;

TEST(SerializationTest, ListsAndDictionariesRoundTrip) {
    Serialization<int> list(std::vector<int>{3, 1, 2});
    auto listBack = nlohmann::json::parse(nlohmann::json(list).dump()).get<Serialization<int>>();
    EXPECT_EQ(listBack.ToList(), (std::vector<int>{3, 1, 2}));

    Serialization<std::string, int> dict(std::map<std::string, int>{{"a", 1}, {"b", 2}});
    nlohmann::json j = dict;
    EXPECT_EQ(j["keys"], nlohmann::json({"a", "b"}));
    EXPECT_EQ(j["values"], nlohmann::json({1, 2}));
    EXPECT_EQ(j.get<decltype(dict)>().ToDictionary(), dict.ToDictionary());
}

TEST(SerializationTest, StoredListsArePairedUpToTheShorterAndALaterKeyWins) {
    struct Case {
        const char* json;
        std::map<std::string, int> expected;
    } cases[] = {
        {R"({"keys":["a","b","c"],"values":[1,2]})", {{"a", 1}, {"b", 2}}},
        {R"({"keys":["a"],"values":[1,2,3]})", {{"a", 1}}},
        {R"({"keys":["a","b","a"],"values":[1,2,3]})", {{"a", 3}, {"b", 2}}},
        {R"({})", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ((nlohmann::json::parse(c.json).get<Serialization<std::string, int>>().ToDictionary()), c.expected)
            << c.json;
}
