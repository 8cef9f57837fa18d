/*
 * Ties a scratch folder to the lifetime of one object: the constructor creates it, `path` names it
 * and the destructor deletes it, which is why copying is disabled. The static helpers take full
 * paths, such as those operator/ builds.
 */
#pragma once
// A fresh folder under the system temp dir for one test, removed with everything in it afterwards.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "platform-test-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the string's own writable buffer.
        if (char* made = mkdtemp(pattern.data())) path = made;
    }
    ~TempFolder() {
        std::error_code ec;
        // Passing an error code keeps filesystem errors from being thrown out of a destructor.
        std::filesystem::remove_all(path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string operator/(const std::string& name) const { return path + "/" + name; }

    static void WriteFile(const std::string& file, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        // The unnamed stream closes at the end of the statement, so a following read sees all the
        // bytes.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string ReadFile(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::string path;
};
