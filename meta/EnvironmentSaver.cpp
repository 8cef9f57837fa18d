#include "meta/EnvironmentSaver.h"

#include <filesystem>

#include "engine/platform/Paths.h"

std::string EnvironmentSaver::SnapshotPath(eEnvironments environmentType) {
    return engine::Paths::PersistentDataPath() + "/" + EnumName(environmentType) + ".png";
}

std::string EnvironmentSaver::PngPath(eEnvironments environmentType) {
    return engine::Paths::PersistentDataPath() + "/RQ" + EnumName(environmentType) + ".png";
}

void EnvironmentSaver::LoadEnvironmentData(eEnvironments environmentType) {
    environment = environmentType;
    std::error_code error;
    hasSnapshot = std::filesystem::exists(SnapshotPath(environmentType), error);
}
