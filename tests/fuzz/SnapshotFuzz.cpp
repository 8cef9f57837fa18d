// Any bytes as an environment's raw snapshot file. An input starting with 'R' is repeated up to the
// raw size, so the reading of a well-sized file is exercised too.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/platform/Paths.h"
#include "meta/SnapshotFiles.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        engine::Paths::SetPersistentDataPath(fuzz::Folder("snapshot").string());
        return true;
    }();
    (void)ready;
    fuzz::Quiet();
    const auto environment = eEnvironments::Cafe;
    const std::string path = SnapshotFiles::RawPath(environment);
    if (size > 0 && data[0] == 'R') {
        std::vector<uint8_t> whole(SnapshotFiles::RawSize);
        for (size_t i = 0; i < whole.size(); ++i) whole[i] = data[i % size];
        fuzz::WriteFile(path, whole.data(), whole.size());
    } else {
        fuzz::WriteFile(path, data, size);
    }
    auto texture = SnapshotFiles::ReadRaw(environment);
    if (texture && (texture->Width() != SnapshotFiles::Width || texture->Height() != SnapshotFiles::Height))
        __builtin_trap();
    return 0;
}
