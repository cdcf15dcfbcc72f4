#include "framework/sdk/store/VFile.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>

namespace Veltra::VeltraCore::Scripts::Utils {

namespace {

std::mutex pathMutex;
// Never destroyed: a save on a worker may still run while the process exits.
std::optional<std::filesystem::path>& persistentDataPath = *new std::optional<std::filesystem::path>;

}  // namespace

std::filesystem::path VFile::PersistentDataPath() {
    std::lock_guard guard(pathMutex);
    if (!persistentDataPath) {
        persistentDataPath = Platform::Files::DataFolder();
    }
    return *persistentDataPath;
}

void VFile::OnStart() {
    PersistentDataPath();
}

std::filesystem::path VFile::GetFilePath() const {
    std::string name = fileName;
    if (!name.ends_with(ENDING)) {
        name += ENDING;
    }
    std::filesystem::path path = PersistentDataPath() / FOLDER / name;
    Platform::Files::CreateFolders(path.parent_path());
    return path;
}

bool VFile::Save(std::string_view data) const {
    return Platform::Files::WriteAtomic(GetFilePath(), data);
}

bool VFile::Append(std::string_view data) const {
    const std::filesystem::path path = GetFilePath();
    std::ofstream file(path, std::ios::binary | std::ios::app);
    file.write(data.data(), static_cast<std::streamsize>(data.size()));
    file.close();
    if (!file) {
        Platform::Log::Error("Cannot append to {}: {}", path.string(), std::strerror(errno));
        return false;
    }
    return true;
}

std::optional<std::string> VFile::Load() const {
    const std::filesystem::path path = GetFilePath();
    if (!Platform::Files::Exists(path)) {
        return std::nullopt;
    }
    return Platform::Files::ReadText(path);
}

void VFile::Delete() const {
    std::filesystem::remove(GetFilePath());
}

}  // namespace Veltra::VeltraCore::Scripts::Utils
