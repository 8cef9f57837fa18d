#pragma once
// An image held on the CPU side as RGBA bytes (top row first, like an image file), with a GPU copy
// created lazily by the renderer on first draw. Shared by sprites, fonts and UI images (shared_ptr).
// A deferred texture knows its size at once and makes its bytes at the first upload or read, so art
// that is never drawn (most of it in a headless run) costs nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/common/Color.h"

struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

class Texture final {
public:
    // Creation; a size that does not match the bytes gives null and a log line.
    static std::shared_ptr<Texture> FromRgba(int width, int height, std::vector<uint8_t> rgba);
    static std::shared_ptr<Texture> FromRgb(int width, int height, const std::vector<uint8_t>& rgb);
    static std::shared_ptr<Texture> Solid(int width, int height, Color color);
    static std::shared_ptr<Texture> LoadPng(const std::string& path);  // null and a log line when unreadable
    // `make` runs once, at first need; bytes of the wrong size leave the image clear, with a log line.
    static std::shared_ptr<Texture> Deferred(int width, int height, std::function<std::vector<uint8_t>()> make);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Queries
    int Width() const { return width; }
    int Height() const { return height; }
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::vector<uint8_t>& Pixels() const;  // RGBA, width*height*4, top row first
    Color GetPixel(int x, int y) const;          // y from the top; outside: clear

    // Changes; the GPU copy is refreshed before the next draw.
    void SetPixels(std::vector<uint8_t> rgba);  // must be width*height*4 bytes; else ignored with a log line
    void SetPixel(int x, int y, Color color);
    void MarkChanged() { ++revision; }
    bool IsRenderTarget() const { return renderTarget; }

    // Renderer internal: the GPU texture for the given renderer, uploaded when stale.
    SDL_Texture* GpuTexture(SDL_Renderer* renderer) const;
    bool GpuCopyStale() const { return gpu && !renderTarget && uploadedRevision != revision; }  // next use uploads
    bool GpuCopyOpaque() const { return gpu && uploadedOpaque; }  // every uploaded pixel has alpha 255
    void ReleaseGpu() const;                                      // frees the GPU copy while its renderer lives

private:
    friend class RenderTexture;
    Texture(int width, int height, std::vector<uint8_t> rgba);
    void MakePixels() const;  // runs a deferred texture's maker

    int width = 0;
    int height = 0;
    std::string name;
    // The bytes are a deferred texture's cache until made, so reading a const texture may make them.
    mutable std::vector<uint8_t> pixels;
    mutable std::function<std::vector<uint8_t>()> maker;
    uint64_t revision = 1;      // bumped by every CPU-side change
    bool renderTarget = false;  // GPU side is the truth (a render texture); CPU bytes follow reads
    // The GPU copy is a cache of the pixels, so drawing a const texture may create or refresh it.
    mutable uint64_t uploadedRevision = 0;
    mutable bool uploadedOpaque = false;  // found at upload; a render target is never taken as opaque
    mutable SDL_Texture* gpu = nullptr;   // owned; SDL frees it instead when its renderer closes first
    mutable SDL_Renderer* gpuOwner = nullptr;
    mutable uint64_t gpuGeneration = 0;     // renderer generation the GPU copy belongs to
    mutable uint64_t failedGeneration = 0;  // creation failed on this renderer: not retried every frame
};

}  // namespace engine
