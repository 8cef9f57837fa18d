#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "bridge/zephdll/Utils.h"

using ZephDll::Bytes;
using ZephDll::Dictionary;
using ZephDll::Utils;

namespace {

std::string FromHex(std::string_view hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

std::string ToHex(const Bytes& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (auto b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0x0F]);
    }
    return out;
}

Bytes AsBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

const std::string NistKey128 = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
const std::string NistKey256 = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const std::string NistIv = FromHex("000102030405060708090a0b0c0d0e0f");
const std::string NistBlock = FromHex("6bc1bee22e409f96e93d7e117393172a");

}  // namespace

TEST(ZephUtilsDigest, Md5MatchesRfc1321Vectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(Utils::Md5(in), want) << in;
}

TEST(ZephUtilsBase64, EncodesRfc4648VectorsAndDecodesThemBack) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [in, want] : cases) {
        EXPECT_EQ(Utils::Base64Encode(in), want) << in;
        EXPECT_EQ(Utils::Base64Decode(want), in) << want;
    }
}

TEST(ZephUtilsBase64, LongInputHasNoLineBreaksAndBinaryRoundTrips) {
    std::string binary;
    for (int i = 0; i < 300; ++i) binary.push_back(static_cast<char>(i & 0xFF));
    const std::string encoded = Utils::Base64Encode(binary);
    EXPECT_EQ(encoded.find('\n'), std::string::npos);
    EXPECT_EQ(encoded.size(), 400u);
    EXPECT_EQ(Utils::Base64Decode(encoded), binary);
}

TEST(ZephUtilsBase64, DecodeRefusesMalformedText) {
    for (const char* bad : {"Zg=", "Z===", "Zm9v!A==", "Zg==Zg=="}) {
        EXPECT_EQ(Utils::Base64Decode(bad), "") << bad;
        EXPECT_FALSE(Utils::LastError().empty()) << bad;
    }
}

TEST(ZephUtilsSign, HmacSha256OverSortedFieldsWithoutSignAndEmptyValues) {
    // openssl: printf 'appid=app1&nonceStr=abc&timestamp=1700000000&transactionId=T123' | openssl dgst -sha256 -hmac
    // secretKey
    const Dictionary fields{{"transactionId", "T123"}, {"appid", "app1"}, {"sign", "stale"},
                            {"nonceStr", "abc"},       {"empty", ""},     {"timestamp", "1700000000"}};
    EXPECT_EQ(Utils::GenSign("secretKey", fields), "7cd7a6d36d61213af783a5621faf8cbf1685332f39a3439bd7e9f847ae3c5f36");

    // Raw UTF-8 values, not URL-encoded: printf 'a=1&b=中文' | openssl dgst -sha256 -hmac key
    EXPECT_EQ(Utils::GenSign("key", {{"b", "中文"}, {"a", "1"}}),
              "1211392969a36b39b63c4205b8762fc799d43d82c2205f42e261214582a6c252");
    // A repeated name signs its later value only.
    EXPECT_EQ(Utils::GenSign("key", {{"a", "0"}, {"b", "中文"}, {"a", "1"}}),
              Utils::GenSign("key", {{"a", "1"}, {"b", "中文"}}));
}

TEST(ZephUtilsSign, KeyAndValuesChangeTheSignatureAndAnEmptyKeyIsRefused) {
    const Dictionary fields{{"a", "1"}};
    EXPECT_NE(Utils::GenSign("k1", fields), Utils::GenSign("k2", fields));
    EXPECT_NE(Utils::GenSign("k1", fields), Utils::GenSign("k1", {{"a", "2"}}));
    EXPECT_EQ(Utils::GenSign("", fields), "");
    EXPECT_FALSE(Utils::LastError().empty());
}

TEST(ZephUtilsDictionary, RoundTripsAwkwardTextsInOrder) {
    const Dictionary dic{{"a&b", "c=d"}, {"名字", "中文 值"}, {"empty", ""}, {"plus+", "100%+"}, {"", "no name"}};
    const std::string text = Utils::DicToString(dic);
    EXPECT_EQ(text.find(' '), std::string::npos);
    EXPECT_EQ(Utils::StringToDic(text), dic);
    EXPECT_EQ(Utils::DicToString({{"k", "v"}, {"x y", "1&2"}}), "k=v&x%20y=1%262");
    EXPECT_EQ(Utils::StringToDic(""), Dictionary{});
}

TEST(ZephUtilsDictionary, ReadsLooseTextSafely) {
    const Dictionary want{{"a", "x y"}, {"flag", ""}, {"bad", "%zz%4"}, {"b", "2"}};
    EXPECT_EQ(Utils::StringToDic("a=1&&flag&bad=%zz%4&a=x+y&b=2"), want);
    EXPECT_EQ(Utils::StringToDic("k=a=b"), (Dictionary{{"k", "a=b"}}));
}

TEST(ZephUtilsRandom, LengthAndAlphabet) {
    for (int length : {0, -3, 1, 25, 1000}) {
        const std::string s = Utils::GetRandomString(length);
        EXPECT_EQ(s.size(), static_cast<size_t>(std::max(length, 0)));
        for (char c : s) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << c;
    }
    EXPECT_NE(Utils::GetRandomString(25), Utils::GetRandomString(25));
    // Enough draws to see every one of the 62 characters.
    const std::string many = Utils::GetRandomString(20000);
    EXPECT_EQ(std::set<char>(many.begin(), many.end()).size(), 62u);
}

TEST(ZephUtilsAes, MatchesNistCbcVectorsPlusPaddingBlock) {
    // SP 800-38A F.2.1 and F.2.5, first block; a full pad block follows a block-sized input.
    EXPECT_EQ(ToHex(Utils::AesEncrypt(NistBlock, NistKey128, NistIv)),
              "7649abac8119b246cee98e9b12e9197d8964e0b149c10b7b682e6e39aaeb731c");
    EXPECT_EQ(ToHex(Utils::AesEncrypt(NistBlock, NistKey256, NistIv)),
              "f58c4c04d6e5f1ba779eabfb5f7bfbd6485a5c81519cf378fa36d42b8547edc0");
    EXPECT_EQ(Utils::AesDecrypt(Utils::AesEncrypt(NistBlock, NistKey128, NistIv), NistKey128, NistIv),
              AsBytes(NistBlock));
}

TEST(ZephUtilsAes, RoundTripsEveryKeySizeAndLength) {
    const std::string iv = "0123456789abcdef";
    for (const std::string key : {"k123456789012345", "k12345678901234567890123", "k1234567890123456789012345678901"}) {
        for (const std::string& plain : {std::string(), std::string("x"), std::string(15, 'a'), std::string(16, 'b'),
                                         std::string("订单 order&sign=1"), std::string("\0\1\2", 3)}) {
            const Bytes cipher = Utils::AesEncrypt(plain, key, iv);
            EXPECT_EQ(cipher.size(), (plain.size() / 16 + 1) * 16);
            EXPECT_EQ(Utils::AesDecrypt(cipher, key, iv), AsBytes(plain)) << key.size() << " " << plain;
            EXPECT_EQ(Utils::LastError(), "");
        }
    }
}

TEST(ZephUtilsAes, RefusesBadLengthsAndCorruptCipherText) {
    const std::string key = "k123456789012345";
    const std::string iv = "0123456789abcdef";
    struct Case {
        std::string key, iv;
    } bad[] = {{"", iv},  {"short", iv},  {std::string(17, 'k'), iv}, {std::string(33, 'k'), iv},
               {key, ""}, {key, "short"}, {key, std::string(17, 'i')}};
    for (const auto& c : bad) {
        EXPECT_TRUE(Utils::AesEncrypt("data", c.key, c.iv).empty()) << c.key.size() << "/" << c.iv.size();
        EXPECT_NE(Utils::LastError(), "");
        if (c.key.size() >= 5) {
            EXPECT_EQ(Utils::LastError().find(c.key), std::string::npos) << "error text leaks the key";
        }
        EXPECT_TRUE(Utils::AesDecrypt(Bytes(16, 0), c.key, c.iv).empty());
    }
    // Not a whole number of blocks.
    EXPECT_TRUE(Utils::AesDecrypt(Bytes(15, 0), key, iv).empty());
    EXPECT_TRUE(Utils::AesDecrypt(Bytes{}, key, iv).empty());
    // A wrong key breaks the padding check instead of giving garbage as success.
    const Bytes cipher = Utils::AesEncrypt("hello", key, iv);
    EXPECT_TRUE(Utils::AesDecrypt(cipher, "K123456789012345", iv).empty());
    EXPECT_NE(Utils::LastError(), "");
}

TEST(ZephUtilsStream, RoundTripsAndRefusesForeignOrDamagedFrames) {
    const std::string value = R"({"id":1,"name":"中文"})";
    const Bytes frame = Utils::StreamRequestByte(value, "login");
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(frame[0], 'Z');
    EXPECT_EQ(Utils::StreamResponeString("login", frame), value);
    EXPECT_EQ(Utils::StreamResponeString("", Utils::StreamRequestByte("", "")), "");
    EXPECT_EQ(Utils::LastError(), "");

    EXPECT_EQ(Utils::StreamResponeString("other", frame), "");
    EXPECT_NE(Utils::LastError(), "");

    Bytes damaged = frame;
    damaged[damaged.size() / 2] ^= 0x20;
    EXPECT_EQ(Utils::StreamResponeString("login", damaged), "");
    EXPECT_NE(Utils::LastError(), "");

    for (size_t cut : {size_t{0}, size_t{3}, size_t{10}, frame.size() - 1}) {
        EXPECT_EQ(Utils::StreamResponeString("login", Bytes(frame.begin(), frame.begin() + static_cast<long>(cut))),
                  "");
        EXPECT_NE(Utils::LastError(), "") << cut;
    }
    EXPECT_TRUE(Utils::StreamRequestByte("v", std::string(256, 't')).empty());
}
