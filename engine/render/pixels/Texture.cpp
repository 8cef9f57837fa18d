/*
 * Keeps an image's RGBA bytes and the SDL texture made from them in step. A deferred image holds
 * no bytes until MakePixels runs, so the methods that read or edit pixels in place, and the
 * upload, call it first. Edits raise revision, and GpuTexture compares it with uploadedRevision to
 * decide on an upload. The renderer's generation tells whether a GPU handle is still alive,
 * because SDL frees a renderer's textures along with it. Render targets skip the upload, as their
 * content comes from drawing.
 */
#include "engine/render/pixels/Texture.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/common/Log.h"
#include "engine/render/frame/Renderer.h"
#include "engine/render/pixels/ImageIO.h"

namespace engine {

namespace {

// Clamps before scaling, so values outside 0..1 saturate instead of wrapping; 0.5 gives 127.5,
// which rounds to 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

bool ValidSize(int width, int height) { return width > 0 && height > 0 && width <= 16384 && height <= 16384; }

bool EveryAlphaFull(const std::vector<uint8_t>& rgba) {
    for (size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255) return false;
    return true;
}

}  // namespace

Texture::Texture(int width, int height, std::vector<uint8_t> rgba)
    : width(width), height(height), pixels(std::move(rgba)) {}

Texture::~Texture() { ReleaseGpu(); }

std::shared_ptr<Texture> Texture::FromRgba(int width, int height, std::vector<uint8_t> rgba) {
    if (!ValidSize(width, height) || rgba.size() != static_cast<size_t>(width) * height * 4) {
        Log::Error("Texture::FromRgba: " + std::to_string(rgba.size()) + " bytes do not make a " +
                   std::to_string(width) + "x" + std::to_string(height) + " RGBA image");
        return nullptr;
    }
    return std::shared_ptr<Texture>(new Texture(width, height, std::move(rgba)));
}

std::shared_ptr<Texture> Texture::FromRgb(int width, int height, const std::vector<uint8_t>& rgb) {
    // The count is checked before converting because RgbToRgba drops an incomplete pixel: 13 bytes
    // for a 2x2 image would turn into a matching 16.
    if (!ValidSize(width, height) || rgb.size() != static_cast<size_t>(width) * height * 3) {
        Log::Error("Texture::FromRgb: " + std::to_string(rgb.size()) + " bytes do not make a " + std::to_string(width) +
                   "x" + std::to_string(height) + " RGB image");
        return nullptr;
    }
    return FromRgba(width, height, ImageIO::RgbToRgba(rgb));
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, Color color) {
    if (!ValidSize(width, height)) return nullptr;
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    const uint8_t c[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    for (size_t i = 0; i < rgba.size(); i += 4) std::copy(c, c + 4, rgba.begin() + static_cast<long>(i));
    return FromRgba(width, height, std::move(rgba));
}

std::shared_ptr<Texture> Texture::LoadPng(const std::string& path) {
    auto image = ImageIO::ReadPng(path);
    if (!image) return nullptr;
    auto texture = FromRgba(image->width, image->height, std::move(image->pixels));
    if (texture) texture->SetName(path);
    return texture;
}

std::shared_ptr<Texture> Texture::Deferred(int width, int height, std::function<std::vector<uint8_t>()> make) {
    if (!ValidSize(width, height) || !make) {
        Log::Error("Texture::Deferred: no image of " + std::to_string(width) + "x" + std::to_string(height));
        return nullptr;
    }
    auto texture = std::shared_ptr<Texture>(new Texture(width, height, {}));
    texture->maker = std::move(make);
    return texture;
}

void Texture::MakePixels() const {
    if (!maker) return;
    // The maker is taken out before it runs, so it runs once and a read of this texture from
    // inside it does not recurse. A moved-from std::function has an unspecified state, hence the
    // explicit null.
    auto make = std::move(maker);
    maker = nullptr;
    std::vector<uint8_t> made = make();
    const size_t size = static_cast<size_t>(width) * height * 4;
    if (made.size() != size) {
        Log::Error("Texture \"" + name + "\": " + std::to_string(made.size()) + " bytes were made for a " +
                   std::to_string(width) + "x" + std::to_string(height) + " RGBA image; it stays clear");
        made.assign(size, 0);
    }
    pixels = std::move(made);
}

const std::vector<uint8_t>& Texture::Pixels() const {
    MakePixels();
    return pixels;
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Colors::Clear;
    MakePixels();
    // Four bytes a pixel, row by row: x 1, y 2 in an image 4 wide starts at (2 * 4 + 1) * 4 = 36.
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::SetPixels(std::vector<uint8_t> rgba) {
    if (rgba.size() != static_cast<size_t>(width) * height * 4) {
        Log::Error("Texture::SetPixels: wrong byte count for " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    // Drops a maker that has not run, or it would later overwrite these bytes.
    maker = nullptr;
    pixels = std::move(rgba);
    ++revision;
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    // A deferred image has to exist before one pixel of it can change, and its maker must not run
    // after the edit.
    MakePixels();
    uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
    ++revision;
}

SDL_Texture* Texture::GpuTexture(SDL_Renderer* renderer) const {
    if (!renderer) return nullptr;
    // The address alone is not enough, since a new renderer can be given the address of a closed
    // one; the generation tells them apart.
    if (gpu && (gpuOwner != renderer || gpuGeneration != Renderer::Generation())) {
        // The renderer that made it is gone (SDL freed its textures) or is another one.
        if (gpuGeneration == Renderer::Generation()) SDL_DestroyTexture(gpu);
        gpu = nullptr;
    }
    if (!gpu) {
        if (failedGeneration == Renderer::Generation()) return nullptr;
        int access = renderTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
        gpu = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height);
        if (!gpu) {
            Log::Error("Texture \"" + name + "\" (" + std::to_string(width) + "x" + std::to_string(height) +
                       "): cannot create a GPU texture: " + SDL_GetError());
            failedGeneration = Renderer::Generation();
            return nullptr;
        }
        SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
        gpuOwner = renderer;
        gpuGeneration = Renderer::Generation();
        // revision starts at 1 and only grows, so 0 marks a new copy as stale and forces the first
        // upload.
        uploadedRevision = 0;
        uploadedOpaque = false;
        if (renderTarget) {
            // A fresh target starts from the last bytes read back (clear at first).
            SDL_Texture* previous = SDL_GetRenderTarget(renderer);
            SDL_SetRenderTarget(renderer, gpu);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
            SDL_RenderClear(renderer);
            SDL_SetRenderTarget(renderer, previous);
            uploadedRevision = revision;
        }
    }
    if (!renderTarget && uploadedRevision != revision) {
        MakePixels();
        SDL_UpdateTexture(gpu, nullptr, pixels.data(), width * 4);
        uploadedRevision = revision;
        // Alpha is scanned here, once per upload and not per draw.
        uploadedOpaque = EveryAlphaFull(pixels);
    }
    return gpu;
}

void Texture::ReleaseGpu() const {
    // A handle from an earlier generation was freed with its renderer; destroying it again would
    // be a double free.
    if (gpu && gpuGeneration == Renderer::Generation()) SDL_DestroyTexture(gpu);
    gpu = nullptr;
    gpuOwner = nullptr;
    uploadedRevision = 0;
    uploadedOpaque = false;
}

}  // namespace engine
