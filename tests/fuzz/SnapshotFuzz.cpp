// Any bytes as an environment's raw snapshot file (a file of the exact raw size is read whatever its
// bytes, which the suite's snapshot tests cover; writing 1.8 MB an input would slow the fuzzer 50-fold).
#include <cstddef>
#include <cstdint>

#include "engine/platform/storage/Paths.h"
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
    fuzz::WriteFile(path, data, size);
    auto texture = SnapshotFiles::ReadRaw(environment);
    if (texture && (texture->Width() != SnapshotFiles::Width || texture->Height() != SnapshotFiles::Height))
        __builtin_trap();
    return 0;
}
