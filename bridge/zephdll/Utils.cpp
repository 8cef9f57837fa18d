/*
 * Provides signing, hashing, Base64, query-string, random-text, AES and stream-frame helpers on
 * top of OpenSSL. They share one error convention: an operation clears the thread's lastError, and
 * on failure stores a reason there and returns an empty result. Since an empty result can also be
 * valid, callers tell the two apart with LastError() before making another call on that thread.
 * DicToString and StringToDic mirror each other, as do the AES pair and the two stream functions,
 * so a format change has to be made on both sides.
 */
#include "bridge/zephdll/Utils.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <memory>

namespace ZephDll {

namespace {

// One copy per thread, so a failure on one thread is neither seen nor overwritten by another.
thread_local std::string lastError;

void Fail(std::string message) { lastError = std::move(message); }

const std::uint8_t* BytesOf(std::string_view text) { return reinterpret_cast<const std::uint8_t*>(text.data()); }

// Writes two lowercase digits per byte, high half first, so 0x0A becomes "0a" and the length is
// exactly twice the input.
std::string ToHex(const unsigned char* data, size_t size) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        out.push_back(digits[data[i] >> 4]);
        out.push_back(digits[data[i] & 0x0F]);
    }
    return out;
}

// Later duplicates overwrite the value where the name first appeared.
void Put(Dictionary& dic, std::string key, std::string value) {
    // A linear search keeps the entries in first-seen order, which a sorted or hashed map would
    // lose. Filling a dictionary therefore takes quadratic time in the number of names.
    auto it = std::find_if(dic.begin(), dic.end(), [&](const auto& kv) { return kv.first == key; });
    if (it != dic.end())
        it->second = std::move(value);
    else
        dic.emplace_back(std::move(key), std::move(value));
}

// Explicit ranges keep the result independent of the locale, unlike isalnum.
bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

void PercentEncode(std::string& out, std::string_view text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    // Reading the bytes as unsigned matters: a signed char above 0x7F would shift to a negative
    // index into digits. A space becomes %20 and the UTF-8 bytes C3 A9 become %C3%A9.
    for (unsigned char c : text) {
        if (IsUnreserved(c)) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(digits[c >> 4]);
            out.push_back(digits[c & 0x0F]);
        }
    }
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Accepts the form style of writing a space. A real plus sign survives a round trip
        // because PercentEncode writes it as %2B.
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            // For %2B this gives 2 * 16 + 11 = 43, the code of '+'. The output is not scanned
            // again, so %252B decodes to %2B and no further.
            out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(c);  // a malformed escape stays as written
        }
    }
    return out;
}

struct CipherCtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// The key length alone selects the AES variant. The returned objects belong to OpenSSL and must
// not be freed.
const EVP_CIPHER* CipherFor(size_t keySize) {
    switch (keySize) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            return nullptr;
    }
}

constexpr size_t AesBlock = 16;

// Shared by both directions; checks lengths before touching OpenSSL.
Bytes AesRun(bool encrypt, const std::uint8_t* data, size_t size, std::string_view key, std::string_view iv) {
    lastError.clear();
    const EVP_CIPHER* cipher = CipherFor(key.size());
    if (!cipher) {
        Fail("AES key must be 16, 24 or 32 bytes, got " + std::to_string(key.size()));
        return {};
    }
    if (iv.size() != AesBlock) {
        Fail("AES IV must be 16 bytes, got " + std::to_string(iv.size()));
        return {};
    }
    // Encryption accepts any length, zero included, because padding fills the last block. Cipher
    // text consists of whole blocks and has at least one.
    if (!encrypt && (size == 0 || size % AesBlock != 0)) {
        Fail("AES cipher text must be a non-empty multiple of 16 bytes, got " + std::to_string(size));
        return {};
    }
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, BytesOf(key), BytesOf(iv), encrypt ? 1 : 0) != 1) {
        Fail("AES set-up failed");
        return {};
    }
    // Leaves room for the extra padding block. Encrypting 16 bytes yields 32, and 20 bytes also
    // yield 32 within a 36-byte buffer.
    Bytes out(size + AesBlock);
    int written = 0;
    int last = 0;
    // Skips the update for empty input, whose data pointer may be null; the final step alone then
    // produces the padding block.
    if (size > 0 && EVP_CipherUpdate(ctx.get(), out.data(), &written, data, static_cast<int>(size)) != 1) {
        Fail("AES update failed");
        return {};
    }
    // On decryption this step checks the padding, which is how a wrong key or damaged data usually
    // shows up.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
        Fail(encrypt ? "AES encryption failed" : "AES decryption failed: wrong key or IV, or corrupt data");
        return {};
    }
    out.resize(static_cast<size_t>(written + last));
    return out;
}

// A frame is these two bytes, the version, a one-byte tag length, the tag, a four-byte big-endian
// value length, the value and the check bytes. Tag "ab" with value "hello" takes 4 + 2 + 4 + 5 + 8
// = 23 bytes.
constexpr std::array<char, 2> StreamMagic{'Z', 'S'};
constexpr std::uint8_t StreamVersion = 1;
// Only the first 8 of the 32 SHA-256 bytes are stored.
constexpr size_t StreamCheckSize = 8;

std::array<std::uint8_t, SHA256_DIGEST_LENGTH> Sha256(const std::uint8_t* data, size_t size) {
    std::array<std::uint8_t, SHA256_DIGEST_LENGTH> digest{};
    SHA256(data, size, digest.data());
    return digest;
}

}  // namespace

std::string Utils::GenSign(std::string_view appKey, const Dictionary& fields) {
    lastError.clear();
    if (appKey.empty()) {
        Fail("GenSign needs an app key");
        return {};
    }
    Dictionary unique;
    // Duplicates are merged before empty values are removed, so a=1 followed by an empty a drops
    // the field altogether.
    for (const auto& [key, value] : fields) Put(unique, key, value);
    std::erase_if(unique, [](const auto& kv) { return kv.first == "sign" || kv.second.empty(); });
    // Orders names by byte value, so "B" comes before "a". With b=2, a=1, an empty c and a sign
    // field, the signed message is a=1&b=2, with values not percent-encoded.
    std::sort(unique.begin(), unique.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::string message;
    for (const auto& [key, value] : unique) {
        if (!message.empty()) message.push_back('&');
        message.append(key).append("=").append(value);
    }

    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int macSize = 0;
    if (!HMAC(EVP_sha256(), appKey.data(), static_cast<int>(appKey.size()), BytesOf(message), message.size(), mac,
              &macSize)) {
        Fail("GenSign: HMAC failed");
        return {};
    }
    return ToHex(mac, macSize);
}

// Empty text has a digest too, so an empty return means failure.
std::string Utils::Md5(std::string_view text) {
    lastError.clear();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr) != 1) {
        Fail("Md5 failed");
        return {};
    }
    return ToHex(digest, size);
}

std::string Utils::Base64Encode(std::string_view plainText) {
    lastError.clear();
    // Rounds up to whole groups of three: 5 bytes need 4 * ((5 + 2) / 3) = 8 characters.
    std::string out(4 * ((plainText.size() + 2) / 3), '\0');
    if (plainText.empty()) return out;
    // EVP_EncodeBlock also writes a closing zero byte, which lands on the string's own terminator.
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), BytesOf(plainText),
                                  static_cast<int>(plainText.size()));
    out.resize(static_cast<size_t>(std::max(written, 0)));
    return out;
}

std::string Utils::Base64Decode(std::string_view text) {
    lastError.clear();
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    if (text.size() % 4 != 0) {
        Fail("Base64Decode: length is not a multiple of 4");
        return {};
    }
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool lastQuad = i + 4 == text.size();
        int pad = 0;
        // Padding is recognised only at the end of the last group. A '=' elsewhere reaches
        // value(), gives -1 and fails the whole decode.
        if (lastQuad) pad = (text[i + 3] == '=') + (text[i + 3] == '=' && text[i + 2] == '=');
        std::uint32_t bits = 0;
        for (int j = 0; j < 4; ++j) {
            int v = j >= 4 - pad ? 0 : value(text[i + j]);
            if (v < 0) {
                Fail("Base64Decode: invalid character");
                return {};
            }
            bits = (bits << 6) | static_cast<std::uint32_t>(v);
        }
        // "TQ==" holds 19 and 16, so bits is 5046272 and shifting by 16 gives 77, the letter M.
        // With two pads the remaining bits are ignored.
        out.push_back(static_cast<char>(bits >> 16));
        if (pad < 2) out.push_back(static_cast<char>((bits >> 8) & 0xFF));
        if (pad < 1) out.push_back(static_cast<char>(bits & 0xFF));
    }
    return out;
}

std::string Utils::DicToString(const Dictionary& dic) {
    lastError.clear();
    std::string out;
    // Duplicate names are written out as they stand, whereas StringToDic merges them on reading.
    for (const auto& [key, value] : dic) {
        if (!out.empty()) out.push_back('&');
        PercentEncode(out, key);
        out.push_back('=');
        PercentEncode(out, value);
    }
    return out;
}

Dictionary Utils::StringToDic(std::string_view str) {
    lastError.clear();
    Dictionary dic;
    while (!str.empty()) {
        size_t amp = str.find('&');
        std::string_view segment = str.substr(0, amp);
        str = amp == std::string_view::npos ? std::string_view{} : str.substr(amp + 1);
        if (segment.empty()) continue;
        // Splitting happens before decoding, so an encoded & or = stays part of the data. Only the
        // first '=' separates, and k=a=b gives the value "a=b".
        size_t eq = segment.find('=');
        if (eq == std::string_view::npos)
            Put(dic, PercentDecode(segment), {});
        else
            Put(dic, PercentDecode(segment.substr(0, eq)), PercentDecode(segment.substr(eq + 1)));
    }
    return dic;
}

std::string Utils::GetRandomString(int length) {
    lastError.clear();
    static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr int maxLength = 1 << 20;
    // Not an error: lastError stays empty here, unlike for a length above the limit.
    if (length <= 0) return {};
    if (length > maxLength) {
        Fail("GetRandomString: length above 1048576");
        return {};
    }
    // 248 = 4 * 62: bytes at or above it are dropped so every character is equally likely.
    constexpr unsigned limit = 4 * alphabet.size();
    std::string out;
    out.reserve(static_cast<size_t>(length));
    std::array<unsigned char, 64> pool{};
    while (out.size() < static_cast<size_t>(length)) {
        if (RAND_bytes(pool.data(), static_cast<int>(pool.size())) != 1) {
            Fail("GetRandomString: random generator failed");
            return {};
        }
        for (unsigned char b : pool) {
            // Drops 8 of the 256 byte values, so a pool may yield fewer than 64 characters and the
            // outer loop draws again.
            if (b >= limit) continue;
            out.push_back(alphabet[b % alphabet.size()]);
            if (out.size() == static_cast<size_t>(length)) break;
        }
    }
    return out;
}

// The result does not contain the iv, so the caller must keep it for decryption.
Bytes Utils::AesEncrypt(std::string_view data, std::string_view key, std::string_view iv) {
    return AesRun(true, BytesOf(data), data.size(), key, iv);
}

Bytes Utils::AesDecrypt(BytesView data, std::string_view key, std::string_view iv) {
    return AesRun(false, data.data(), data.size(), key, iv);
}

Bytes Utils::StreamRequestByte(std::string_view value, std::string_view tag) {
    lastError.clear();
    // The tag length is stored in a single byte.
    if (tag.size() > 255) {
        Fail("StreamRequestByte: tag longer than 255 bytes");
        return {};
    }
    if (value.size() > 0xFFFFFFFFu) {
        Fail("StreamRequestByte: value too large");
        return {};
    }
    Bytes out;
    out.reserve(4 + tag.size() + 4 + value.size() + StreamCheckSize);
    out.insert(out.end(), StreamMagic.begin(), StreamMagic.end());
    out.push_back(StreamVersion);
    out.push_back(static_cast<std::uint8_t>(tag.size()));
    out.insert(out.end(), tag.begin(), tag.end());
    const auto size = static_cast<std::uint32_t>(value.size());
    // Highest byte first: a size of 300 is written as 00 00 01 2C.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(size >> shift));
    out.insert(out.end(), value.begin(), value.end());
    // Computed before the check is appended, so it covers the header, tag, length and value.
    const auto check = Sha256(out.data(), out.size());
    out.insert(out.end(), check.begin(), check.begin() + StreamCheckSize);
    return out;
}

std::string Utils::StreamResponeString(std::string_view tag, BytesView data) {
    lastError.clear();
    auto fail = [](const char* why) {
        Fail(std::string("StreamResponeString: ") + why);
        return std::string{};
    };
    // The length test comes first because the header bytes are read directly after it.
    if (data.size() < 4 || data[0] != StreamMagic[0] || data[1] != StreamMagic[1]) return fail("not a stream frame");
    if (data[2] != StreamVersion) return fail("unknown frame version");
    const size_t tagSize = data[3];
    size_t pos = 4;
    // Ensures the tag and the four length bytes are present before they are read.
    if (data.size() < pos + tagSize + 4) return fail("frame is truncated");
    std::string_view frameTag(reinterpret_cast<const char*>(data.data() + pos), tagSize);
    pos += tagSize;
    std::uint64_t size = 0;
    for (int i = 0; i < 4; ++i) size = (size << 8) | data[pos++];
    // The 64-bit size keeps this sum from wrapping at the largest 32-bit length. Exact equality
    // refuses trailing bytes as well as missing ones.
    if (data.size() != pos + size + StreamCheckSize) return fail("frame length does not match");
    const auto check = Sha256(data.data(), pos + size);
    if (!std::equal(check.begin(), check.begin() + StreamCheckSize, data.begin() + static_cast<long>(pos + size)))
        return fail("frame check failed");
    // Compared after the check, so a damaged tag is reported as a failed check and not as another
    // tag.
    if (frameTag != tag) return fail("frame carries another tag");
    return std::string(reinterpret_cast<const char*>(data.data() + pos), size);
}

std::string Utils::LastError() { return lastError; }

}  // namespace ZephDll
