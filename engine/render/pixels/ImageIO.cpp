/*
 * Encodes pixels to PNG with zlib directly, decodes PNG through libpng's simplified API, and moves
 * whole files between disk and memory. Encoding cuts the rows into bands, compresses them side by
 * side and joins the pieces in row order into one IDAT chunk. WritePng and ReadPng combine the
 * in-memory codec with the raw byte functions, so a failed encode does not touch the disk and a
 * failed decode also reports the path. No state is kept between calls; failure comes back as an
 * empty vector, false, null or nullopt.
 */
#include "engine/render/pixels/ImageIO.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>
#include <thread>

#include "engine/core/common/Log.h"
#include "engine/platform/storage/AtomicFile.h"

namespace engine {

namespace {

// The side limit also keeps sizes within zlib's 32-bit counts: 16384x16384 RGBA filters to 16384 *
// 65537 = 1,073,758,208 bytes, which still fits a uInt.
bool ValidImage(const uint8_t* pixels, int width, int height, int channels) {
    return pixels && width > 0 && height > 0 && width <= 16384 && height <= 16384 && (channels == 3 || channels == 4);
}

void PutBe32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<uint8_t>(v >> shift));
}

// The length counts the data alone while the CRC covers type and data, hence start is taken after
// the length and size + 4 bytes are summed. IEND passes null data with size 0, so the insert is
// skipped.
void PutChunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, size_t size) {
    PutBe32(out, static_cast<uint32_t>(size));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    PutBe32(out, static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(size + 4))));
}

// One band of rows, SUB-filtered and deflated as a raw stream piece. Bands after the first start
// without the earlier bands' dictionary; a sync flush ends each on a byte boundary, so the pieces
// join into one valid zlib stream (the way parallel gzip works).
struct Band {
    int firstRow = 0;
    int rows = 0;
    bool last = false;
    std::vector<uint8_t> deflated;
    uLong adler = 1;
    size_t filteredSize = 0;
    // Stays false when zlib cannot start, so the early return in EncodeBand counts as a failure.
    bool ok = false;
};

void EncodeBand(const uint8_t* pixels, int width, int channels, Band& band) {
    const size_t stride = static_cast<size_t>(width) * channels;
    std::vector<uint8_t> filtered(static_cast<size_t>(band.rows) * (stride + 1));
    uint8_t* f = filtered.data();
    for (int y = 0; y < band.rows; ++y) {
        const uint8_t* row = pixels + (static_cast<size_t>(band.firstRow) + y) * stride;
        *f++ = 1;  // SUB: cheap, and it halves the size of photos at the fastest level
        // The first pixel has no left neighbour and goes in as it is; the others store the
        // difference to the same channel one pixel back, modulo 256. RGB 10 20 30, 13 19 30
        // becomes 10 20 30, 3 255 0. SUB never looks at the row above, so bands need nothing from
        // each other.
        for (int i = 0; i < channels; ++i) *f++ = row[i];
        for (size_t i = channels; i < stride; ++i) *f++ = static_cast<uint8_t>(row[i] - row[i - channels]);
    }
    band.filteredSize = filtered.size();
    band.adler = adler32(1, filtered.data(), static_cast<uInt>(filtered.size()));
    z_stream z{};
    // Negative window bits give raw deflate, without zlib's own header and checksum; EncodeBands
    // writes those once for the joined stream.
    if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    band.deflated.resize(deflateBound(&z, filtered.size()) + 16);
    z.next_in = filtered.data();
    z.avail_in = static_cast<uInt>(filtered.size());
    z.next_out = band.deflated.data();
    z.avail_out = static_cast<uInt>(band.deflated.size());
    // Only the last band may finish the stream; an end marker in an earlier piece would make a
    // decoder stop there.
    int rc = deflate(&z, band.last ? Z_FINISH : Z_SYNC_FLUSH);
    band.ok = band.last ? rc == Z_STREAM_END : (rc == Z_OK && z.avail_in == 0);
    band.deflated.resize(z.total_out);
    deflateEnd(&z);
}

std::vector<uint8_t> EncodeBands(const uint8_t* pixels, int width, int height, int channels) {
    const size_t stride = static_cast<size_t>(width) * channels;
    // Large images are split across threads; small ones are not worth a thread.
    unsigned hw = std::max(1u, std::thread::hardware_concurrency());
    // Below 262144 raw bytes one band does it all; a 256x256 RGBA image is exactly at the limit
    // and may be split. The cap at height below keeps every band at one row or more.
    int bandCount = stride * height < (size_t(256) << 10) ? 1 : static_cast<int>(std::min(hw, 8u));
    bandCount = std::min(bandCount, height);
    std::vector<Band> bands(static_cast<size_t>(bandCount));
    for (int i = 0; i < bandCount; ++i) {
        // Taking both edges from i spreads the remainder without gaps: 10 rows in 4 bands start at
        // 0, 2, 5 and 7 and hold 2, 3, 2 and 3 rows.
        bands[i].firstRow = height * i / bandCount;
        bands[i].rows = height * (i + 1) / bandCount - bands[i].firstRow;
        bands[i].last = i == bandCount - 1;
    }
    // Each worker writes only its own Band and the vector is not resized while they run, so no
    // lock is needed; the results are read after the joins.
    std::vector<std::thread> workers;
    for (int i = 1; i < bandCount; ++i) {
        try {
            workers.emplace_back(EncodeBand, pixels, width, channels, std::ref(bands[i]));
        } catch (const std::system_error&) {
            EncodeBand(pixels, width, channels, bands[i]);  // no thread to be had: do it here
        }
    }
    EncodeBand(pixels, width, channels, bands[0]);
    for (auto& t : workers) t.join();

    std::vector<uint8_t> idat{0x78, 0x01};  // zlib header: deflate, 32K window, fastest
    uLong adler = 1;
    for (const Band& b : bands) {
        if (!b.ok) {
            Log::Error("ImageIO: PNG compression failed");
            return {};
        }
        idat.insert(idat.end(), b.deflated.begin(), b.deflated.end());
        // The checksum of the whole comes from those of the bands and their uncompressed lengths,
        // so the bands must be taken in row order.
        adler = adler32_combine(adler, b.adler, static_cast<z_off_t>(b.filteredSize));
    }
    PutBe32(idat, static_cast<uint32_t>(adler));

    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    PutBe32(ihdr, static_cast<uint32_t>(width));
    PutBe32(ihdr, static_cast<uint32_t>(height));
    ihdr.insert(ihdr.end(), {8, static_cast<uint8_t>(channels == 4 ? 6 : 2), 0, 0, 0});  // 8 bits, no interlace
    // The fixed parts take 57 bytes: 8 of signature, 12 around each of three chunks and 13 of
    // IHDR.
    png.reserve(idat.size() + 64);
    PutChunk(png, "IHDR", ihdr.data(), ihdr.size());
    PutChunk(png, "IDAT", idat.data(), idat.size());
    PutChunk(png, "IEND", nullptr, 0);
    return png;
}

}  // namespace

std::vector<uint8_t> ImageIO::EncodePng(const uint8_t* pixels, int width, int height, int channels) {
    if (!ValidImage(pixels, width, height, channels)) {
        Log::Error("ImageIO: cannot encode a " + std::to_string(width) + "x" + std::to_string(height) + "x" +
                   std::to_string(channels) + " image");
        return {};
    }
    return EncodeBands(pixels, width, height, channels);
}

std::optional<ImageData> ImageIO::DecodePng(const uint8_t* bytes, size_t size) {
    if (!bytes || size < 8 || png_sig_cmp(bytes, 0, 8) != 0) {
        Log::Error("ImageIO: not a PNG file");
        return std::nullopt;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes, size)) {
        Log::Error(std::string("ImageIO: unreadable PNG: ") + image.message);
        return std::nullopt;
    }
    // Checked on the header alone, before the pixel buffer is allocated.
    if (image.width == 0 || image.height == 0 || image.width > MaxDecodedSide || image.height > MaxDecodedSide) {
        Log::Error("ImageIO: a " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                   " PNG is outside 1.." + std::to_string(MaxDecodedSide) + " a side; not decoded");
        png_image_free(&image);
        return std::nullopt;
    }
    // PNG_IMAGE_SIZE depends on the format, so it is set before the resize; libpng converts other
    // layouts to it.
    image.format = PNG_FORMAT_RGBA;
    ImageData out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.channels = 4;
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
        Log::Error(std::string("ImageIO: corrupt PNG: ") + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

bool ImageIO::WritePng(const std::string& path, const uint8_t* pixels, int width, int height, int channels) {
    auto bytes = EncodePng(pixels, width, height, channels);
    if (bytes.empty()) return false;
    return WriteBytes(path, bytes.data(), bytes.size());
}

std::optional<ImageData> ImageIO::ReadPng(const std::string& path) {
    auto bytes = ReadBytes(path);
    if (!bytes) return std::nullopt;
    auto image = DecodePng(bytes->data(), bytes->size());
    if (!image) Log::Error("ImageIO: cannot decode " + path);
    return image;
}

bool ImageIO::WriteBytes(const std::string& path, const uint8_t* bytes, size_t size) {
    return AtomicFile::Write(path, std::string_view(reinterpret_cast<const char*>(bytes), size));
}

std::optional<std::vector<uint8_t>> ImageIO::ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("ImageIO: cannot open " + path);
        return std::nullopt;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching the end sets eof and not bad, so an empty file gives an empty vector, not nullopt.
    if (in.bad()) {
        Log::Error("ImageIO: cannot read " + path);
        return std::nullopt;
    }
    return bytes;
}

std::shared_ptr<Texture> ImageIO::TextureFromRaw(const std::vector<uint8_t>& bytes, int width, int height,
                                                 int channels) {
    if (channels == 4) return Texture::FromRgba(width, height, bytes);
    if (channels == 3) return Texture::FromRgb(width, height, bytes);
    Log::Error("ImageIO: raw textures are RGB or RGBA, not " + std::to_string(channels) + " channels");
    return nullptr;
}

std::vector<uint8_t> ImageIO::RgbaToRgb(const std::vector<uint8_t>& rgba) {
    // Alpha is dropped, not blended in. An incomplete last pixel is left out: 10 bytes give 6.
    std::vector<uint8_t> rgb(rgba.size() / 4 * 3);
    for (size_t i = 0, j = 0; i + 3 < rgba.size(); i += 4, j += 3) {
        rgb[j] = rgba[i];
        rgb[j + 1] = rgba[i + 1];
        rgb[j + 2] = rgba[i + 2];
    }
    return rgb;
}

std::vector<uint8_t> ImageIO::RgbToRgba(const std::vector<uint8_t>& rgb) {
    // An incomplete last pixel is ignored here too: 7 bytes make two opaque pixels, 8 bytes.
    std::vector<uint8_t> rgba(rgb.size() / 3 * 4);
    for (size_t i = 0, j = 0; i + 2 < rgb.size(); i += 3, j += 4) {
        rgba[j] = rgb[i];
        rgba[j + 1] = rgb[i + 1];
        rgba[j + 2] = rgb[i + 2];
        rgba[j + 3] = 255;
    }
    return rgba;
}

}  // namespace engine
