/*
 * Turns UTF-8 text into textures with SDL_ttf and measures it. FontFor keeps one open font per
 * pixel size for the plain calls, while RenderTextFitting works through a single handle that
 * Resized adjusts. Both get their fonts from Open, which starts SDL_ttf on first use and takes the
 * file from FontPath. Rendered surfaces end in FromSurface, which makes the texture. Failures come
 * back as null or zero sizes.
 */
#include "engine/render/pixels/Font.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

#include "engine/core/common/Log.h"

namespace engine {

namespace {

struct FontCloser {
    void operator()(TTF_Font* f) const {
        if (f) TTF_CloseFont(f);
    }
};

// Shared by all the functions here with no lock, so calls must stay on one thread. The caches are
// keyed by size and not by path, which is why SetFontPath empties them.
struct State {
    std::string overridePath;
    std::map<int, std::unique_ptr<TTF_Font, FontCloser>> fonts;  // by pixel size
    std::unique_ptr<TTF_Font, FontCloser> resizable;             // opened once, resized per use
    int resizableSize = 0;
    std::string failedPath;  // the path that last failed to open, logged once
    bool ttfReady = false;
};

State& S() {
    static State s;
    return s;
}

// Opens the font file at a size; null (the failure logged once per path) when it cannot.
TTF_Font* Open(int pixelSize) {
    auto& s = S();
    if (!s.ttfReady) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("Font: SDL_ttf cannot start: ") + TTF_GetError());
            return nullptr;
        }
        s.ttfReady = true;
    }
    std::string path = Font::FontPath();
    // A missing file would otherwise be opened and logged again on each text drawn. The path is
    // tried again after SetFontPath, or once another path has failed in its place.
    if (path == s.failedPath) return nullptr;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        Log::Error("Font: cannot open the font file \"" + path + "\" (" + TTF_GetError() +
                   "); install fonts-wqy-microhei or set GAME_FONT to a TrueType font that has Chinese glyphs");
        s.failedPath = path;
    }
    return font;
}

// The cache owns the font; the pointer is good until SetFontPath or CloseAll. Failures are not
// stored.
TTF_Font* FontFor(int pixelSize) {
    auto& s = S();
    // Clamped before the lookup, so sizes 0 and 1 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 512);
    if (auto it = s.fonts.find(pixelSize); it != s.fonts.end()) return it->second.get();
    TTF_Font* font = Open(pixelSize);
    if (font) s.fonts.emplace(pixelSize, std::unique_ptr<TTF_Font, FontCloser>(font));
    return font;
}

// The one handle that is resized instead of opening the file at each size.
TTF_Font* Resized(int pixelSize) {
    auto& s = S();
    pixelSize = std::clamp(pixelSize, 1, 512);
    if (!s.resizable) {
        s.resizable.reset(Open(pixelSize));
        s.resizableSize = pixelSize;
    }
    if (!s.resizable) return nullptr;
    if (s.resizableSize != pixelSize) {
        if (TTF_SetFontSize(s.resizable.get(), pixelSize) != 0) {
            Log::Error(std::string("Font: cannot resize the font: ") + TTF_GetError());
            // After a failed resize the handle's size is in doubt, so it is dropped and the next
            // call opens a new one.
            s.resizable.reset();
            return nullptr;
        }
        s.resizableSize = pixelSize;
    }
    return s.resizable.get();
}

// Takes over the surface and frees it on every path. Null, as from a failed render, passes through
// as null.
std::shared_ptr<Texture> FromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    // RGBA32 means the bytes lie in memory as r, g, b, a on any machine.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) {
        Log::Error(std::string("Font: cannot convert text pixels: ") + SDL_GetError());
        return nullptr;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because pitch, the bytes from one row to the next, may be more than w * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&bytes[static_cast<size_t>(y) * rgba->w * 4], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    int w = rgba->w, h = rgba->h;
    SDL_FreeSurface(rgba);
    return Texture::FromRgba(w, h, std::move(bytes));
}

SDL_Color ToSdl(Color c) {
    // Adding 0.5 rounds to nearest: 0.5 gives 128, and 1.0 gives 255.5, cut to 255.
    auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

}  // namespace

std::shared_ptr<Texture> Font::RenderText(const std::string& utf8, int pixelSize, Color color) {
    if (utf8.empty()) return nullptr;
    TTF_Font* font = FontFor(pixelSize);
    if (!font) return nullptr;
    return FromSurface(TTF_RenderUTF8_Blended(font, utf8.c_str(), ToSdl(color)));
}

std::shared_ptr<Texture> Font::RenderTextWrapped(const std::string& utf8, int pixelSize, Color color, int wrapWidthPx) {
    if (utf8.empty()) return nullptr;
    TTF_Font* font = FontFor(pixelSize);
    if (!font) return nullptr;
    // SDL_ttf takes 0 as "break at newlines only", and a negative width would turn into a huge
    // unsigned one, so the least width is 1.
    return FromSurface(TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), ToSdl(color),
                                                      static_cast<Uint32>(std::max(wrapWidthPx, 1))));
}

// Steps down by 2 until the text fits. From 40 to 31 it tries 40, 38, 36, 34 and 32, and 32 is
// used even if too wide, since 30 is below the limit. With largestPx below smallestPx the result
// is null.
std::shared_ptr<Texture> Font::RenderTextFitting(const std::string& utf8, int maxWidthPx, int largestPx, int smallestPx,
                                                 Color color) {
    if (utf8.empty()) return nullptr;
    for (int px = largestPx; px >= smallestPx; px -= 2) {
        TTF_Font* font = Resized(px);
        if (!font) return nullptr;
        int w = 0, h = 0;
        // A failed measurement counts as fitting, so the render decides; if that fails too, the
        // next smaller size is tried.
        bool fits = TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0 || w <= maxWidthPx;
        if (!fits && px - 2 >= smallestPx) continue;
        if (auto text = FromSurface(TTF_RenderUTF8_Blended(font, utf8.c_str(), ToSdl(color)))) return text;
    }
    return nullptr;
}

// Measures a single unwrapped line with the same cached font as RenderText.
glm::ivec2 Font::Measure(const std::string& utf8, int pixelSize) {
    if (utf8.empty()) return {0, 0};
    TTF_Font* font = FontFor(pixelSize);
    if (!font) return {0, 0};
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return {0, 0};
    return {w, h};
}

int Font::LineHeight(int pixelSize) {
    TTF_Font* font = FontFor(pixelSize);
    return font ? TTF_FontLineSkip(font) : 0;
}

void Font::SetFontPath(std::string path) {
    auto& s = S();
    s.overridePath = std::move(path);
    s.fonts.clear();
    s.resizable.reset();
    // Lets a path that failed before be tried again.
    s.failedPath.clear();
}

// Read at each open, so a changed GAME_FONT does not touch sizes already cached. An empty variable
// counts as unset.
std::string Font::FontPath() {
    auto& s = S();
    if (!s.overridePath.empty()) return s.overridePath;
    if (const char* env = std::getenv("GAME_FONT"); env && *env) return env;
    return DefaultPath;
}

// Really opens the font, and leaves size 16 cached.
bool Font::Available() { return FontFor(16) != nullptr; }

// SDL_ttf itself stays started, so later text simply reopens the fonts.
void Font::CloseAll() {
    S().fonts.clear();
    S().resizable.reset();
}

}  // namespace engine
