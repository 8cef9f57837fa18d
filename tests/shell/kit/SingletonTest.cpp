#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/storage/Prefs.h"
#include "shell/game/GameCtrl.h"
#include "shell/game/GameData.h"
#include "shell/kit/Singleton.h"
#include "shell/tasks/TaskManager.h"
#include "tests/shell/ShellFixture.h"

using SingletonTest = ShellTest;

TEST_F(SingletonTest, FirstAccessCreatesANamedKeptObjectAndALaterCopyIsDestroyed) {
    auto* manager = Kesh::TaskManager::inst();
    EXPECT_EQ(manager->GetNode()->Name(), "Kesh.TaskManager");
    EXPECT_EQ(Kesh::TaskManager::inst(), manager);
    auto* copy = engine::Node::Create("copy");
    copy->AddComponent<Kesh::TaskManager>();
    Frames(1);
    EXPECT_EQ(engine::SceneManager::FindObjectsOfType<Kesh::TaskManager>(true).size(), 1u);
    EXPECT_EQ(Kesh::TaskManager::inst(), manager);
    engine::SceneManager::Register("Other", [] {});
    engine::SceneManager::LoadScene("Other");
    EXPECT_EQ(Kesh::TaskManager::inst(), manager);  // kept across scene loads
}

namespace {
class Counter {
public:
    int value = 0;

private:
    friend class Kesh::Singleton<Counter>;
    Counter() = default;
};

struct Record {
    int coins = 0;
    std::string name;
};
void to_json(nlohmann::json& j, const Record& r) { j = {{"coins", r.coins}, {"name", r.name}}; }
void from_json(const nlohmann::json& j, Record& r) {
    r.coins = j.at("coins").get<int>();
    r.name = j.at("name").get<std::string>();
}
}  // namespace

TEST_F(SingletonTest, PlainSingletonIsCreatedOnce) {
    Kesh::Singleton<Counter>::inst().value = 3;
    EXPECT_EQ(Kesh::Singleton<Counter>::inst().value, 3);
    Kesh::Singleton<Counter>::ResetForTests();
    EXPECT_EQ(Kesh::Singleton<Counter>::inst().value, 0);
}

TEST_F(SingletonTest, PreferenceHelpers) {
    engine::Prefs::SetInt("flag", 2);
    EXPECT_FALSE(Kesh::GameData::GetBool("flag", true));
    Kesh::GameData::SetBool("flag", true);
    EXPECT_EQ(engine::Prefs::GetInt("flag"), 1);

    Kesh::GameData::SaveData("record", Record{5, "a"});
    EXPECT_EQ(Kesh::GameData::LoadData<Record>("record").coins, 5);
    Kesh::GameData::SaveData("record", Record{6, "a\xff"});  // not UTF-8: saved, not thrown
    EXPECT_EQ(Kesh::GameData::LoadData<Record>("record").coins, 6);
    for (const char* stored : {"{broken", R"({"coins":"many"})", "   "}) {
        engine::Prefs::SetString("record", stored);
        EXPECT_EQ(Kesh::GameData::LoadData<Record>("record").coins, 0) << stored;  // a fresh record
    }

    auto when = std::chrono::system_clock::from_time_t(1700000000);
    Kesh::GameData::SetDateTime("day", when);
    EXPECT_EQ(Kesh::GameData::GetDateTime("day", {}), when);
    engine::Prefs::SetString("day", "not a date");
    Kesh::GameData::DateTime value = when;
    EXPECT_FALSE(Kesh::GameData::TryGetDateTime("day", value));
    EXPECT_EQ(value, Kesh::GameData::DateTime::min());
    engine::Prefs::SetString("day", " ");
    value = when;
    EXPECT_FALSE(Kesh::GameData::TryGetDateTime("day", value));
    EXPECT_EQ(value, when);
}

TEST_F(SingletonTest, CachedResourceLoadsAnswerFromTheCacheOnceLoaded) {
    std::shared_ptr<Kesh::TextAsset> first, second, missing;
    bool missingAnswered = false;
    Kesh::GameCtrl::LoadResource<Kesh::TextAsset>("mygameconfig.json", [&](auto r) { first = r; });
    Kesh::GameCtrl::LoadResource<Kesh::TextAsset>("no-such-file.txt", [&](auto r) {
        missing = r;
        missingAnswered = true;
    });
    EXPECT_EQ(first, nullptr);  // asynchronous
    Frames(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "mygameconfig.json");
    EXPECT_TRUE(missingAnswered);
    EXPECT_EQ(missing, nullptr);
    Kesh::GameCtrl::LoadResource<Kesh::TextAsset>("mygameconfig.json", [&](auto r) { second = r; });
    EXPECT_EQ(second, first);  // at once, from the cache
    missingAnswered = false;
    Kesh::GameCtrl::LoadResource<Kesh::TextAsset>("no-such-file.txt", [&](auto) { missingAnswered = true; });
    EXPECT_FALSE(missingAnswered);  // a missing resource was not cached
}
