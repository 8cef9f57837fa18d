#pragma once
// The publisher's support library: request signing, digests, Base64, random strings, AES and the
// framed stream bodies. Built on OpenSSL; every function is static, thread-safe and never throws.
//
// Failures return an empty result and leave a message in LastError() (per thread). Messages never
// contain keys, IVs or plain texts, so they are safe to log.
//
// Choices fixed here (the order server and any peer must use the same):
//   GenSign      HMAC-SHA256 keyed with the app key over the signing string, as 64 lowercase hex
//                digits. Signing string: the fields sorted by name (byte order), leaving out the
//                field "sign" and every field whose value is empty, written as "k1=v1&k2=v2" with
//                names and values raw (not URL-encoded). A repeated name keeps its later value.
//   Md5          lowercase hex of the MD5 digest of the text's bytes.
//   Base64       RFC 4648 standard alphabet with '=' padding, no line breaks.
//   DicToString  "k1=v1&k2=v2" in the dictionary's order; names and values percent-encoded (every
//                byte outside A-Z a-z 0-9 - . _ ~ as %XX, uppercase hex), so '&', '=', '%', '+',
//                spaces and UTF-8 text round-trip. StringToDic reads that back; it also reads '+' as a
//                space, skips empty segments, takes a segment without '=' as a name with an empty
//                value, keeps a malformed escape literally, and lets a repeated name keep its later
//                value at the position where the name first appeared.
//   GetRandomString  letters and digits (A-Z a-z 0-9) from OpenSSL's CSPRNG, rejection-sampled so
//                every character is equally likely.
//   AES          CBC with PKCS#7 padding. The key's byte length picks AES-128/192/256 (16, 24 or 32
//                bytes); the IV must be 16 bytes and should be fresh and random for every message
//                (GetRandomString(16) will do). Any other length is refused. CBC gives secrecy only:
//                sign or MAC the cipher text when tampering matters.
//   Stream bodies  StreamRequestByte(value, tag) frames a text for the wire:
//                  "ZS" | 0x01 | tag length (1 byte) | tag | payload length (4 bytes, big-endian) |
//                  payload (the UTF-8 bytes of value) | check (first 8 bytes of SHA-256 of all
//                  preceding bytes). StreamResponeString(tag, data) checks the frame, its length,
//                  its check and that it carries the same tag, and gives back the payload text.
//                  Framing, not secrecy: encrypt the value first when it must stay private.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ZephDll {

// A dictionary of texts in insertion order (the order DicToString writes); names are unique.
using Dictionary = std::vector<std::pair<std::string, std::string>>;
using Bytes = std::vector<std::uint8_t>;
using BytesView = std::span<const std::uint8_t>;

class Utils final {
public:
    Utils() = delete;

    // Signing and digests
    static std::string GenSign(std::string_view appKey, const Dictionary& fields);  // empty when appKey is empty
    static std::string Md5(std::string_view text);

    // Base64
    static std::string Base64Encode(std::string_view plainText);
    static std::string Base64Decode(std::string_view text);  // raw bytes in a string; empty on bad input

    // Dictionaries as text
    static std::string DicToString(const Dictionary& dic);
    static Dictionary StringToDic(std::string_view str);

    // Random
    static std::string GetRandomString(int length);  // empty for length <= 0

    // AES-CBC with PKCS#7 (key 16/24/32 bytes, iv 16 bytes)
    static Bytes AesEncrypt(std::string_view data, std::string_view key, std::string_view iv);
    static Bytes AesDecrypt(BytesView data, std::string_view key, std::string_view iv);  // the plain bytes

    // Framed stream bodies (tag at most 255 bytes)
    static Bytes StreamRequestByte(std::string_view value, std::string_view tag);
    static std::string StreamResponeString(std::string_view tag, BytesView data);

    // Errors
    static std::string LastError();  // why this thread's last call failed; empty after a success
};

}  // namespace ZephDll
