// Frame and image costs at the phone's logical size, headless. Each frame is drawn and finished
// (a pixel read waits for the GPU), not only submitted.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/common/Log.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/frame/Display.h"
#include "engine/render/frame/Renderer.h"
#include "engine/render/pixels/Font.h"
#include "engine/render/pixels/ImageIO.h"

using namespace engine;

namespace {

// 500 sprites over 24 placeholder arts in three sorting layers, plus a UI-like overlay:
// a panel, a few buttons and a line of Chinese text.
void BuildScene() {
    static bool built = false;
    if (built) return;
    built = true;
    Log::SetEcho(false);
    SortingLayers::SetOrder({"Back", "Default", "Front"});
    auto* camNode = Node::Create("Main Camera");
    camNode->SetTag("MainCamera");
    camNode->SetPosition({0, 0, -10});
    camNode->AddComponent<Camera>()->SetOrthographicSize(9.6f);
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> x(-5.4f, 5.4f), y(-9.6f, 9.6f), z(-1, 1), scale(0.3f, 1.0f);
    const char* layers[] = {"Back", "Default", "Front"};
    for (int i = 0; i < 500; ++i) {
        auto* node = Node::Create("sprite" + std::to_string(i));
        node->SetPosition({x(rng), y(rng), z(rng)});
        float s = scale(rng);
        node->SetLocalScale({s, s, 1});
        auto* sr = node->AddComponent<SpriteRenderer>("Art_" + std::to_string(i % 24));
        sr->SetSortingLayerName(layers[i % 3]);
        sr->SetSortingOrder(static_cast<int>(rng() % 10));
        sr->SetColor({1, 1, 1, 0.9f});
    }
    static auto label = Font::RenderText("换装游戏 开始", 48, {1, 1, 1, 1});
    static Subscription overlay;  // until the next build (a reset drops it anyway)
    overlay = Renderer::AddOverlay(0, [](RenderContext& ctx) {
        ctx.DrawRect(nullptr, {90, 300, 900, 600}, {0, 0, 0, 0.6f});
        for (int i = 0; i < 3; ++i) ctx.DrawRect(nullptr, {140.0f + i * 280, 360, 240, 120}, {0.9f, 0.4f, 0.6f, 1});
        if (label) ctx.DrawRect(label.get(), {200, 700, float(label->Width()), float(label->Height())}, {1, 1, 1, 1});
    });
}

void RenderFrames(benchmark::State& state, RendererKind kind) {
    if (!Display::Open(true, kind)) {
        state.SkipWithError("no display");
        return;
    }
    BuildScene();
    Renderer::RenderFrame();  // uploads textures outside the timing
    Renderer::Finish();
    for (auto _ : state) {
        Renderer::RenderFrame();
        Renderer::Finish();
    }
    state.SetLabel(Display::RendererName() + ", " + std::to_string(Renderer::LastFrameQuadCount()) + " quads");
}

void BM_RenderFrame500Sprites(benchmark::State& state) { RenderFrames(state, RendererKind::OpenGl); }
void BM_RenderFrame500SpritesSoftware(benchmark::State& state) { RenderFrames(state, RendererKind::Software); }

// Looking up art that has no file, as a level does for every piece it may show: most of it is never drawn.
void BM_PlaceholderSpriteGet(benchmark::State& state) {
    Log::SetEcho(false);
    int n = 0;
    for (auto _ : state) {
        auto sprite = Sprite::Get("Bench/Piece_" + std::to_string(n++));
        benchmark::DoNotOptimize(sprite.get());
        if (n % 1000 == 0) Sprite::ClearCache();
    }
    Sprite::ClearCache();
}

// A photo-sized RGB image with smooth areas and sensor-like noise, as a dressed character snapshot would be.
void BM_PngEncode754x810(benchmark::State& state) {
    const int w = 754, h = 810;
    std::vector<uint8_t> rgb(size_t(w) * h * 3);
    std::mt19937 rng(7);
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) {
            uint8_t* p = &rgb[(size_t(yy) * w + xx) * 3];
            int n = static_cast<int>(rng() % 7) - 3;
            p[0] = static_cast<uint8_t>(std::clamp(xx * 255 / w + n, 0, 255));
            p[1] = static_cast<uint8_t>(std::clamp(yy * 255 / h + n, 0, 255));
            p[2] = static_cast<uint8_t>(std::clamp(((xx / 40 + yy / 40) % 2) * 180 + n + 30, 0, 255));
        }
    size_t bytes = 0;
    for (auto _ : state) {
        auto png = ImageIO::EncodePng(rgb.data(), w, h, 3);
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.SetLabel(std::to_string(bytes / 1024) + " KiB");
}

}  // namespace

BENCHMARK(BM_RenderFrame500Sprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrame500SpritesSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaceholderSpriteGet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PngEncode754x810)->Unit(benchmark::kMillisecond);
