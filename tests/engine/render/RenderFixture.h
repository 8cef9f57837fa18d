#pragma once
// Shared setup for the headless render tests: one offscreen display per test process, a clean
// engine per test, an orthographic camera where one world unit is 100 screen pixels.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/common/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/frame/Display.h"
#include "engine/render/frame/Renderer.h"

namespace rendertest {

inline constexpr engine::Color Red{1, 0, 0, 1};
inline constexpr engine::Color Green{0, 1, 0, 1};
inline constexpr engine::Color Blue{0, 0, 1, 1};
inline constexpr engine::Color Background{0, 0, 0, 1};

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Engine::ResetForTests();
        engine::Log::Clear();
        ASSERT_TRUE(engine::Display::EnsureOpen());
    }
    void TearDown() override {
        engine::Engine::ResetForTests();
        if (!tempDir.empty()) std::filesystem::remove_all(tempDir);
    }

    // Camera at z = -10 looking down +z; ortho size 9.6 makes one unit 100 px on the 1920 px screen.
    engine::Camera* MakeCamera(engine::Color background = Background) {
        auto* node = engine::Node::Create("Main Camera");
        node->SetTag("MainCamera");
        node->SetPosition({0, 0, -10});
        auto* cam = node->AddComponent<engine::Camera>();
        cam->SetOrthographicSize(9.6f);
        cam->SetBackgroundColor(background);
        return cam;
    }

    // A one-unit square of solid colour.
    engine::SpriteRenderer* MakeSquare(const std::string& name, engine::Color color, glm::vec3 position,
                                       engine::Color tint = {1, 1, 1, 1}) {
        auto* node = engine::Node::Create(name);
        node->SetPosition(position);
        auto sprite = engine::Sprite::Create(name, engine::Texture::Solid(100, 100, color));
        auto* sr = node->AddComponent<engine::SpriteRenderer>(sprite);
        sr->SetColor(tint);
        return sr;
    }

    // Colour on screen at a world point seen by the main camera.
    static engine::Color PixelAtWorld(glm::vec3 world) {
        glm::vec3 s = engine::Camera::Main()->WorldToScreenPoint(world);
        return engine::Renderer::ReadPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    const std::string& TempDir() {
        if (tempDir.empty()) {
            auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            tempDir = (std::filesystem::temp_directory_path() /
                       ("render-" + std::string(info->name()) + "-" + std::to_string(getpid())))
                          .string();
            std::filesystem::create_directories(tempDir);
        }
        return tempDir;
    }

private:
    std::string tempDir;
};

// Colours compared per channel within one 8-bit step or so.
inline ::testing::AssertionResult Near(engine::Color actual, engine::Color expected, float tolerance = 0.02f) {
    for (int i = 0; i < 4; ++i)
        if (std::abs(actual[i] - expected[i]) > tolerance)
            return ::testing::AssertionFailure()
                   << "got (" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a << "), expected ("
                   << expected.r << ", " << expected.g << ", " << expected.b << ", " << expected.a << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace rendertest
