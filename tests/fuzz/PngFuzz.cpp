// Any bytes as a PNG picture.
#include <cstddef>
#include <cstdint>

#include "engine/render/pixels/ImageIO.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    if (auto image = engine::ImageIO::DecodePng(data, size)) {
        // Four bytes a pixel: 2 x 3 needs 24. The cast comes first so that the product is computed
        // in size_t.
        if (image->pixels.size() != static_cast<size_t>(image->width) * image->height * 4) __builtin_trap();
    }
    return 0;
}
