#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "bridge/core/CoreRecords.h"
#include "bridge/core/PushRecords.h"
#include "bridge/pay/PayParam.h"
#include "bridge/social/SocialUserInfo.h"

// A record's text is written for logs and the Java side; a field holding bytes that are not UTF-8 (a
// truncated name, a file read in another encoding) must not throw out of the game's frame.
TEST(RecordText, BytesThatAreNotUtf8AreReplacedAndTheRestKept) {
    const std::string bad = "ok\xff\xfe";
    struct Case {
        const char* record;
        std::function<std::string()> text;
    };
    const Case cases[] = {
        {"LocationInfo",
         [&] {
             Zeph::LocationInfo r;
             r.ip = "1.2.3.4";
             r.location.city = bad;
             return r.ToString();
         }},
        {"GameSystemShareInfo",
         [&] {
             Zeph::GameSystemShareInfo r;
             r.title = bad;
             return r.ToString();
         }},
        {"PrivacyConfig",
         [&] {
             Zeph::PrivacyConfig r;
             r.company = bad;
             return r.ToString();
         }},
        {"GameConfig",
         [&] {
             Zeph::GameConfig r;
             r.config = bad;
             return r.ToString();
         }},
        {"PayChargeParam",
         [&] {
             Zeph::PayChargeParam r;
             r.gift_id = bad;
             return r.ToJson();
         }},
        {"PushBody",
         [&] {
             Zeph::PushBody r;
             r.extra.emplace_back("k", bad);
             return r.ToString();
         }},
        {"SocialUserInfo",
         [&] {
             Zeph::SocialUserInfo r;
             r.nickname = bad;
             return r.ToString();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        std::string text;
        ASSERT_NO_THROW(text = c.text());
        EXPECT_NE(text.find("ok\xEF\xBF\xBD"), std::string::npos) << text;  // U+FFFD in place of the bad bytes
    }
}
