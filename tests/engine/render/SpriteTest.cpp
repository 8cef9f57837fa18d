/*
 * Checks where a sprite's picture comes from and how it maps onto a texture. Sprite::Get looks for
 * art by name, falls back to generated placeholder art and caches the result, while Sprite::Create
 * cuts a region out of a texture it is given. The asset folder and the cache are shared by the
 * whole process, so a test clears the cache before relying on what Get builds.
 */
#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/pixels/ImageIO.h"

using namespace engine;
using namespace rendertest;

TEST_F(RenderTest, PlaceholderArtIsStablePerNameAndCached) {
    Sprite::ClearCache();
    auto a = Sprite::Get("Hair_Long_03");
    ASSERT_TRUE(a && a->GetTexture());
    EXPECT_TRUE(a->IsPlaceholder());
    EXPECT_EQ(Sprite::Get("Hair_Long_03"), a);
    EXPECT_EQ(a->GetTexture()->Width(), 128);
    EXPECT_NEAR(a->Size().x, 1.28f, 1e-6);  // 100 pixels a unit
    // The bytes are kept because Get builds a new sprite after the clear, so only the content can
    // be compared, not the pointer.
    auto pixels = a->GetTexture()->Pixels();
    Sprite::ClearCache();
    EXPECT_EQ(Sprite::Get("Hair_Long_03")->GetTexture()->Pixels(), pixels);  // same art after a rebuild
    EXPECT_NE(Sprite::Get("Dress_Red")->GetTexture()->Pixels(), pixels);
    EXPECT_EQ(Sprite::Get(""), nullptr);
}

TEST_F(RenderTest, ArtFilesReplacePlaceholdersAndUnsafeNamesDoNotReachTheDisk) {
    std::filesystem::create_directories(TempDir() + "/Sprites/UI");
    std::vector<uint8_t> rgba(6 * 4 * 4, 200);
    ASSERT_TRUE(ImageIO::WritePng(TempDir() + "/Sprites/UI/Button.png", rgba.data(), 6, 4, 4));
    std::filesystem::create_directories(TempDir() + "/outside");
    // A valid picture beside the Sprites folder, just where "../outside/Secret" would lead. If the
    // name were followed, the sprite would not be a placeholder.
    ASSERT_TRUE(ImageIO::WritePng(TempDir() + "/outside/Secret.png", rgba.data(), 6, 4, 4));
    std::ofstream(TempDir() + "/Sprites/Broken.png") << "not a png";
    Sprite::SetAssetFolder(TempDir());
    Sprite::ClearCache();

    auto art = Sprite::Get("UI/Button");
    EXPECT_FALSE(art->IsPlaceholder());
    EXPECT_EQ(art->GetTexture()->Width(), 6);
    auto broken = Sprite::Get("Broken");
    EXPECT_TRUE(broken->IsPlaceholder());
    EXPECT_TRUE(Log::Contains("unreadable"));
    auto climbing = Sprite::Get("../outside/Secret");
    EXPECT_TRUE(climbing->IsPlaceholder());
    // Both settings outlive this test, and TearDown deletes the temporary folder, so later tests
    // must not be left looking there.
    Sprite::SetAssetFolder("");
    Sprite::ClearCache();
}

TEST_F(RenderTest, RegionUvAndPivot) {
    auto texture = Texture::Solid(200, 100, Red);
    // The rectangle counts y from the top of the texture while v counts from the bottom: rows 0 to
    // 25 of 100 become v 0.75 to 1. Columns 50 to 150 of 200 become u 0.25 to 0.75. At 50 pixels a
    // unit the size is 100 / 50 = 2 by 25 / 50 = 0.5.
    auto sprite = Sprite::Create("part", texture, {50, 0, 100, 25}, {0, 1}, 50);
    glm::vec4 uv = sprite->Uv();
    EXPECT_NEAR(uv.x, 0.25f, 1e-6);
    EXPECT_NEAR(uv.z, 0.75f, 1e-6);
    EXPECT_NEAR(uv.y, 0.75f, 1e-6);  // the top quarter of the texture, v up
    EXPECT_NEAR(uv.w, 1.0f, 1e-6);
    EXPECT_EQ(sprite->Size(), glm::vec2(2, 0.5f));
    // 150 + 100 passes the width of 200 and 50 + 100 the height of 100, so both sides are cut to
    // 50.
    auto clamped = Sprite::Create("over", texture, {150, 50, 100, 100});
    EXPECT_EQ(clamped->Rect(), glm::vec4(150, 50, 50, 50));  // kept inside the texture
}

TEST_F(RenderTest, DeferredPixelsAreMadeOnceAtTheFirstDrawOrRead) {
    MakeCamera();
    int made = 0;
    auto texture = Texture::Deferred(4, 4, [&made] {
        ++made;
        return Texture::Solid(4, 4, Green)->Pixels();
    });
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 4);
    auto* node = Node::Create("Deferred");
    node->SetLocalScale({25, 25, 1});  // 4 pixels at 100 a unit, a unit on screen
    node->AddComponent<SpriteRenderer>(Sprite::Create("deferred", texture));
    // Neither asking for the width nor attaching the sprite runs the maker; the draw behind the
    // next probe does.
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(Near(PixelAtWorld({0, 0, 0}), Green));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(texture->GetPixel(1, 1), Green);
    EXPECT_EQ(made, 1);

    // Read before any draw; a maker that gets the size wrong leaves a clear image and says so.
    auto wrong = Texture::Deferred(8, 8, [] { return std::vector<uint8_t>(3, 255); });
    // The maker returns 3 bytes where 8 * 8 * 4 = 256 are needed, so none of them is used.
    EXPECT_EQ(wrong->Pixels(), std::vector<uint8_t>(8 * 8 * 4, 0));
    EXPECT_TRUE(Log::Contains("stays clear"));
    EXPECT_EQ(Texture::Deferred(8, 8, nullptr), nullptr);
}
