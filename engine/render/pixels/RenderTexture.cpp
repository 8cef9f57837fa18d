/*
 * Creates the off-screen target and copies its pixels back from the GPU. A read first has Renderer
 * draw into the target, then binds the target's GPU texture on the current window's renderer,
 * since SDL reads from whatever target is bound. Without a window or a GPU texture, or when SDL
 * fails to read, both read methods give an empty vector.
 */
#include "engine/render/pixels/RenderTexture.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/common/Log.h"
#include "engine/render/frame/Display.h"
#include "engine/render/frame/Renderer.h"
#include "engine/render/pixels/ImageIO.h"

namespace engine {

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height) {
    if (width < 1 || height < 1 || width > 8192 || height > 8192)
        Log::Warning("RenderTexture: size " + std::to_string(width) + "x" + std::to_string(height) +
                     " clamped to 1..8192");
    return std::shared_ptr<RenderTexture>(new RenderTexture(std::clamp(width, 1, 8192), std::clamp(height, 1, 8192)));
}

RenderTexture::RenderTexture(int width, int height) : width(width), height(height) {
    texture = std::shared_ptr<Texture>(new Texture(width, height, std::vector<uint8_t>(size_t(width) * height * 4, 0)));
    texture->renderTarget = true;
    texture->SetName("render texture");
}

RenderTexture::~RenderTexture() = default;

std::vector<uint8_t> RenderTexture::ReadPixelsRgba() {
    Renderer::RenderInto(*this);
    Window* window = Display::Current();
    if (!window) return {};
    SDL_Renderer* r = window->NativeRenderer();
    SDL_Texture* gpu = texture->GpuTexture(r);
    if (!gpu) return {};
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, gpu);
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    int err = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4);
    // The previous target is put back before the error check, so a failed read does not leave
    // drawing redirected here.
    SDL_SetRenderTarget(r, previous);
    if (err != 0) {
        Log::Error(std::string("RenderTexture: cannot read pixels: ") + SDL_GetError());
        return {};
    }
    // The revision is left alone: GpuTexture never uploads CPU bytes to a render target.
    texture->pixels = pixels;  // the CPU mirror; the GPU side stays the truth
    return pixels;
}

std::vector<uint8_t> RenderTexture::ReadPixelsRgb() {
    auto rgba = ReadPixelsRgba();
    if (rgba.empty()) return {};
    return ImageIO::RgbaToRgb(rgba);
}

}  // namespace engine
