/*
 * Checks that secrets are replaced by asterisks before text reaches the log: first MaskSecrets on
 * its own with JSON, form and plain text, then a real delivery whose log lines must not hold the
 * app key.
 */
#include <gtest/gtest.h>

#include <string>

#include "bridge/BridgeMessages.h"
#include "bridge/BridgeText.h"
#include "bridge/core/CoreManager.h"
#include "engine/core/common/Log.h"
#include "tests/bridge/BridgeFixture.h"

using Zeph::BridgeText;

TEST(BridgeText, MasksSecretMembersFieldsAndValues) {
    struct Case {
        std::string in, out;
    };
    // The name decides whether a value is masked: x_token is, design is not, though it ends in
    // sign. A form value ends at an ampersand or a space, an escaped quote does not end a JSON
    // value, and an unclosed one is masked to the end.
    const Case cases[] = {
        {R"({"appKey":"k1","name":"a"})", R"({"appKey":"***","name":"a"})"},
        {R"({"sign" : "a\"b", "x_token":"t"})", R"({"sign" : "***", "x_token":"***"})"},
        {R"({"user":"keep","count":3})", R"({"user":"keep","count":3})"},
        {R"({"data":"{\"pwd\":\"p\\w\",\"n\":1}"})", R"({"data":"{\"pwd\":\"***\",\"n\":1}"})"},
        {"a=1&sign=abc&token=t b", "a=1&sign=***&token=*** b"},
        {"url?appKey=zz&design=keep", "url?appKey=***&design=keep"},
        {R"({"secret":"never closed)", R"({"secret":"***)"},
        {"x PLAINSECRET y", "x *** y"},
    };
    // The list names values to mask wherever they stand, whatever the name around them.
    for (const auto& c : cases) EXPECT_EQ(BridgeText::MaskSecrets(c.in, {"PLAINSECRET"}), c.out) << c.in;
}

TEST(BridgeText, MasksTheSignedBodyInsideABase64FormValue) {
    // {"appid":"a","sign":"abcdef"} and the same with the sign masked.
    const std::string body = "value=eyJhcHBpZCI6ImEiLCJzaWduIjoiYWJjZGVmIn0=";
    EXPECT_EQ(BridgeText::MaskSecrets("requestParams = " + body),
              "requestParams = value=eyJhcHBpZCI6ImEiLCJzaWduIjoiKioqIn0=");
    EXPECT_EQ(BridgeText::MaskSecrets("value=bm90IGpzb24h"), "value=bm90IGpzb24h");  // not JSON: as it is
}

TEST(BridgeText, MasksLongTextsWithoutRecursing) {
    // Each shape once overflowed the stack at a few ten thousand characters.
    const std::string xs(400000, 'x');
    const std::string texts[] = {
        R"({"adName":")" + xs + R"("})",
        R"({"appKey":")" + xs + R"("})",
        R"({"data":"{\"token\":\")" + xs + R"(\"}"})",
        "a=1&sign=" + xs,
    };
    for (const auto& t : texts) {
        std::string masked = BridgeText::MaskSecrets(t);
        // A mask is three characters, shorter than the values it replaces here, so the text cannot
        // grow.
        EXPECT_LE(masked.size(), t.size());
    }
}

TEST_F(BridgeTest, TheAppKeyIsMaskedFromTheMomentTheSettingsLoad) {
    const std::string key = java->Setting("appKey");
    // A very short key could turn up in other log lines by chance and fail the last loop.
    ASSERT_GE(key.size(), 8u);
    auto* core = Zeph::CoreManager::Instance();
    ASSERT_TRUE(core);
    core->UseCDKey("X", [](Zeph::CDKeyState, std::string, std::string) {});
    Zeph::BridgeMessages::Deliver("CoreManager", "CDKeyCallBack", key + "#1#" + key);
    EXPECT_TRUE(engine::Log::Contains("CoreManager CDKey param = ***#1#***"));
    for (const auto& line : engine::Log::Lines()) EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
}
