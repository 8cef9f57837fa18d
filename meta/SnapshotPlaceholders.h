#pragma once
// Stand-in template "EnvironmentSave" (the level-end snapshot object) until the diary has its own.
class SnapshotPlaceholders final {
public:
    static void Register();
};
