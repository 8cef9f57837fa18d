#include <gtest/gtest.h>

#include "bridge/social/SocialUserInfo.h"

using Zeph::SocialUserInfo;

TEST(SocialUserInfo, ReadsUserInfoMembersAndNeverWritesTheTokenInClear) {
    SocialUserInfo info{"oid", "secret-token", "nick", "http://h", "{\"sex\":\"1\",\"age\":20}"};
    EXPECT_EQ(info.GetValueByKey("sex"), "1");
    EXPECT_EQ(info.GetValueByKey("age"), "20");
    EXPECT_EQ(info.GetValueByKey("none"), "");
    EXPECT_EQ(info.ToString().find("secret-token"), std::string::npos);
    EXPECT_NE(info.ToString().find("\"openid\":\"oid\""), std::string::npos);
    info.userInfo = "not json";
    EXPECT_EQ(info.GetValueByKey("sex"), "");
    info.userInfo = "";
    EXPECT_EQ(info.GetValueByKey("sex"), "");
}
