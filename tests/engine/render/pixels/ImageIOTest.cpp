/*
 * Checks PNG encoding and decoding, raw byte files and screenshots, through round trips and by
 * looking at the PNG header bytes directly. Pixels come from seeded noise, so a failing case fails
 * again with the same bytes. Refused input shows as an empty result, and for damaged PNG data also
 * as a log line. Files go to the fixture's temporary folder, and after a successful write no file
 * ending in .tmp may be left beside them.
 */
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/render/pixels/ImageIO.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;
using namespace rendertest;

namespace {

// The standard fixes the output of mt19937 for a given seed, so the bytes are the same on every
// platform. The cast keeps the low 8 bits of each number.
std::vector<uint8_t> Noise(size_t size, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<uint8_t> out(size);
    for (auto& b : out) b = static_cast<uint8_t>(rng());
    return out;
}

// PNG stores its integers with the high byte first: 00 00 04 38 reads as 1080. Each byte is
// widened before the shift, because shifting a plain int by 24 could run into its sign bit.
uint32_t Be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

}  // namespace

TEST_F(RenderTest, PngRoundTripKeepsEveryByte) {
    // Odd sizes catch row stride mistakes; the large ones are compressed in several bands.
    const std::vector<glm::ivec3> cases = {{37, 23, 3}, {37, 23, 4}, {601, 257, 3}, {333, 1001, 4}};
    for (const auto& c : cases) {
        const int w = c.x, h = c.y, channels = c.z;
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + "x" + std::to_string(channels));
        auto pixels = Noise(size_t(w) * h * channels, 7u + channels);
        // The first half becomes runs of 97 equal bytes and the second half stays noise, so one
        // image holds both data that compresses well and data that hardly does.
        for (size_t i = 0; i < pixels.size() / 2; ++i)
            pixels[i] = static_cast<uint8_t>(i / 97);  // some runs to compress
        auto png = ImageIO::EncodePng(pixels.data(), w, h, channels);
        // The signature takes 8 bytes and the IHDR chunk 25, together 33. The indexes below go up
        // to 28, so a shorter result must end the test here. The width sits at 16, after the
        // signature, the chunk length and the chunk type.
        ASSERT_GT(png.size(), 33u);
        // IHDR: size, 8 bits, RGB(2) or RGBA(6), not interlaced.
        EXPECT_EQ(Be32(&png[16]), uint32_t(w));
        EXPECT_EQ(Be32(&png[20]), uint32_t(h));
        EXPECT_EQ(png[24], 8);
        EXPECT_EQ(png[25], channels == 4 ? 6 : 2);
        EXPECT_EQ(png[28], 0);
        auto decoded = ImageIO::DecodePng(png.data(), png.size());
        ASSERT_TRUE(decoded);
        ASSERT_EQ(decoded->width, w);
        ASSERT_EQ(decoded->height, h);
        // Decoding yields four channels even for an RGB file, so alpha is dropped before the
        // comparison with three-channel input.
        auto back = channels == 3 ? ImageIO::RgbaToRgb(decoded->pixels) : decoded->pixels;
        EXPECT_EQ(back, pixels);
    }
}

TEST_F(RenderTest, BadImagesAreRefusedWithALogLine) {
    auto pixels = Noise(16 * 16 * 3, 1);
    auto png = ImageIO::EncodePng(pixels.data(), 16, 16, 3);
    auto truncated = std::vector<uint8_t>(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    auto corrupt = png;
    // The damage spares the 33 bytes of signature and IHDR and the 12 bytes of the closing IEND
    // chunk, so the decoder gets past a valid header and has to notice the fault further in.
    for (size_t i = 40; i < corrupt.size() - 12; i += 7) corrupt[i] ^= 0x5A;
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases = {
        {"empty", {}},
        {"not a png", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}},
        {"truncated", truncated},
        {"corrupt data", corrupt},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // Without this, a line logged by an earlier case would satisfy the check below.
        Log::Clear();
        EXPECT_FALSE(ImageIO::DecodePng(bytes.data(), bytes.size()));
        EXPECT_TRUE(Log::Contains("ImageIO"));
    }
    EXPECT_TRUE(ImageIO::EncodePng(pixels.data(), 0, 16, 3).empty());
    EXPECT_TRUE(ImageIO::EncodePng(pixels.data(), 16, 16, 2).empty());
    EXPECT_FALSE(ImageIO::ReadPng(TempDir() + "/missing.png"));
    EXPECT_EQ(Texture::LoadPng(TempDir() + "/missing.png"), nullptr);
}

TEST_F(RenderTest, APictureAbove4096ASideIsRefusedWithALine) {
    // One row keeps the picture tiny while its width crosses the limit. The 4096 wide picture uses
    // the same buffer and just leaves the last 3 bytes unread, which shows that the limit itself
    // is still accepted.
    const std::vector<uint8_t> row(4097 * 3, 200);
    auto wide = ImageIO::EncodePng(row.data(), 4097, 1, 3);
    auto widest = ImageIO::EncodePng(row.data(), 4096, 1, 3);
    Log::Clear();
    EXPECT_FALSE(ImageIO::DecodePng(wide.data(), wide.size()));
    EXPECT_TRUE(Log::Contains("a 4097x1 PNG is outside 1..4096 a side; not decoded"));
    EXPECT_TRUE(ImageIO::DecodePng(widest.data(), widest.size()));
}

TEST_F(RenderTest, RawBytesAndTexturesFromThem) {
    auto rgb = Noise(5 * 3 * 3, 3);
    std::string path = TempDir() + "/photo.raw";
    ASSERT_TRUE(ImageIO::WriteBytes(path, rgb.data(), rgb.size()));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    auto read = ImageIO::ReadBytes(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, rgb);
    auto texture = ImageIO::TextureFromRaw(*read, 5, 3, 3);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 5);
    // (4, 2) is the last pixel, and its green is byte (2 * 5 + 4) * 3 + 1 = 43 of 45. A wrong row
    // stride would pick another byte.
    EXPECT_NEAR(texture->GetPixel(4, 2).g, rgb[(2 * 5 + 4) * 3 + 1] / 255.0f, 1e-6);
    // Three-channel data carries no alpha, so the texture has to fill it in as opaque.
    EXPECT_EQ(texture->GetPixel(4, 2).a, 1.0f);
    EXPECT_EQ(ImageIO::TextureFromRaw(*read, 5, 4, 3), nullptr);  // size mismatch
}

TEST_F(RenderTest, ScreenshotIsAFullSizeRgbPng) {
    MakeCamera({0.2f, 0.4f, 0.6f, 1});
    MakeSquare("red", Red, {0, 0, 0});
    std::string path = TempDir() + "/shot.png";
    ASSERT_TRUE(Renderer::SaveScreenshot(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    std::ifstream in(path, std::ios::binary);
    // Just enough to reach index 28, the interlace byte that ends the IHDR data.
    std::vector<uint8_t> head(29);
    in.read(reinterpret_cast<char*>(head.data()), 29);
    EXPECT_EQ(Be32(&head[16]), 1080u);
    EXPECT_EQ(Be32(&head[20]), 1920u);
    EXPECT_EQ(head[24], 8);
    EXPECT_EQ(head[25], 2);
    EXPECT_EQ(head[28], 0);
    auto image = ImageIO::ReadPng(path);
    ASSERT_TRUE(image);
    // Decoded rows start at the top, unlike the points given to Renderer::ReadPixel, and have four
    // bytes a pixel although the file holds three.
    auto px = [&](int x, int yFromTop) { return &image->pixels[(size_t(yFromTop) * 1080 + x) * 4]; };
    EXPECT_EQ(px(540, 960)[0], 255);  // the sprite at the centre
    // The background's blue of 0.6 becomes 0.6 * 255 = 153.
    EXPECT_EQ(px(10, 10)[2], 153);    // the background in a corner
    EXPECT_FALSE(Renderer::SaveScreenshot(TempDir() + "/no/such/folder/shot.png"));
}
