// The level-end capture's writing frame: read the capture target back, write the raw snapshot and its
// PNG atomically (temp file, fsync, rename), and refresh the preview from the raw file. Goal: under
// 10 ms a frame on the headless renderer.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/building/BuildScope.h"
#include "engine/core/common/Log.h"
#include "engine/platform/storage/Paths.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/frame/Display.h"
#include "engine/render/pixels/RenderTexture.h"
#include "meta/EnvironmentCapturer.h"
#include "meta/SnapshotFiles.h"

using namespace engine;

namespace {

// A capturer framing 150 sprites of an environment, as the level-end scene holds.
EnvironmentCapturer* BuildScene() {
    Log::SetEcho(false);
    BuildScope scope;
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> x(-5, 5), y(-6, 6), scale(0.5f, 2.0f);
    for (int i = 0; i < 150; ++i) {
        auto* node = Node::Create("prop" + std::to_string(i));
        node->SetPosition({x(rng), y(rng), 0});
        float s = scale(rng);
        node->SetLocalScale({s, s, 1});
        node->AddComponent<SpriteRenderer>("Prop_" + std::to_string(i % 20));
    }
    Node* node = Node::Create("EnvironmentCapturer");
    auto* capturer = node->AddComponent<EnvironmentCapturer>();
    capturer->RenderTexture = RenderTexture::Create(SnapshotFiles::Width, SnapshotFiles::Height);
    Node* cameraNode = Node::Create("Capture Camera", node);
    cameraNode->SetLocalPosition({0, 0, -10});
    auto* camera = cameraNode->AddComponent<Camera>();
    camera->SetOrthographicSize(6);
    camera->SetTargetTexture(capturer->RenderTexture);
    capturer->_camera = camera;
    Node* preview = Node::Create("Preview", node);
    preview->SetPosition({1000, 0, 0});
    capturer->_bg = preview->AddComponent<SpriteRenderer>();
    return capturer;
}

void BM_CaptureWritingFrame(benchmark::State& state) {
    if (!Display::Open(true)) {
        state.SkipWithError("no display");
        return;
    }
    auto folder = std::filesystem::temp_directory_path() / "snapshot-bench";
    std::filesystem::create_directories(folder);
    Paths::SetPersistentDataPath(folder.string());
    EnvironmentCapturer* capturer = BuildScene();
    capturer->_camera->GetNode()->SetActive(true);  // as in the capture's frames
    if (!capturer->WriteCapture()) {                // textures uploaded outside the timing
        state.SkipWithError("the capture could not be written");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(capturer->WriteCapture());
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_CaptureWritingFrame)->Unit(benchmark::kMillisecond);
