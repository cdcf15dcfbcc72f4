// Linked into every test executable. CTest runs tests side by side, and all of them are handed the same
// XDG_DATA_HOME in the build folder; a test that names no data folder of its own would then share the
// preferences database and the stored files with whatever runs beside it. Each process takes a folder of
// its own below that one, and removes it when it exits.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

class OwnDataHome {
public:
    OwnDataHome() {
        const char* shared = std::getenv("XDG_DATA_HOME");
        if (shared == nullptr || !std::filesystem::path(shared).is_absolute()) {
            return;
        }
        folder = std::filesystem::path(shared) / ("process-" + std::to_string(::getpid()));
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        std::filesystem::create_directories(folder, ignored);
        ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
    }
    ~OwnDataHome() {
        if (!folder.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    }
    OwnDataHome(const OwnDataHome&) = delete;
    OwnDataHome& operator=(const OwnDataHome&) = delete;

private:
    std::filesystem::path folder;
};

const OwnDataHome home;

}  // namespace
