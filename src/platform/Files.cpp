/*
 * Keeps the data and assets folders behind one mutex and does the file work on top of them. Paths
 * to read, write, list or remove go through Resolve, which joins a relative one to DataFolder, and
 * DataFolder picks and creates a default when none was set. Reading works on an open descriptor;
 * WriteAtomic goes through a temporary file, a sync, a rename and a sync of the folder.
 * RemoveFolder checks its path both as written and with links resolved before it deletes.
 * ClaimDataFolder takes its lock in the folder set at that moment, so SetDataFolder comes first.
 */
#include "platform/Files.h"

#include "platform/Log.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>

namespace Platform::Files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view GAME_FOLDER = "tavimo";
constexpr std::string_view TEMPORARY_SUFFIX = ".XXXXXX";
constexpr size_t READ_CHUNK = 64 * 1024;

struct Folders {
    std::mutex mutex;
    std::optional<fs::path> data;
    std::optional<fs::path> assets;
};

Folders& TheFolders() {
    static Folders folders;
    return folders;
}

fs::path DefaultDataFolder() {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && fs::path(xdg).is_absolute()) {
        return fs::path(xdg) / GAME_FOLDER;
    }
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset; then the user database decides, and the working folder if it
    // has no entry.
    if (home == nullptr || *home == '\0') {
        const passwd* user = getpwuid(getuid());
        home = user != nullptr ? user->pw_dir : ".";
    }
    return fs::path(home) / ".local" / "share" / GAME_FOLDER;
}

fs::path DefaultAssetsFolder() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        Log::Warning("Cannot find the executable ({}); looking for assets in the working folder", error.message());
        return "assets";
    }
    return executable.parent_path() / "assets";
}

fs::path Resolve(const fs::path& path) {
    // DataFolder takes the folders' mutex, so this must not run with that mutex held.
    return path.is_absolute() ? path : DataFolder() / path;
}

// Without a trailing separator, whose empty last part would otherwise count as a part inside the folder.
fs::path Normal(const fs::path& path) {
    fs::path normal = path.lexically_normal();
    // "/a/b/" has an empty file name and becomes "/a/b"; "/" has no relative part and stays, and
    // so does an empty path.
    return normal.has_filename() || !normal.has_relative_path() ? normal : normal.parent_path();
}

bool WriteAll(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = write(descriptor, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        contents.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// A rename is only durable once the folder that holds the new name is synced too.
void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

bool IsWithin(const fs::path& path, const fs::path& folder) {
    // Compares whole parts, so "/d/apple" is not inside "/d/app". The second test refuses the
    // folder itself, whose parts run out together with those of the path. Both paths must have
    // passed Normal.
    const auto [folderEnd, pathAt] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return folderEnd == folder.end() && pathAt != path.end();
}

template <class Container>
std::optional<Container> Read(const fs::path& file) {
    const fs::path path = Resolve(file);
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return std::nullopt;
    }
    struct stat status {};
    // Asked of the open descriptor, so the check is about the very file that is read. A folder can
    // be opened this way but not read.
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        return std::nullopt;
    }
    Container contents(static_cast<size_t>(status.st_size), 0);
    size_t filled = 0;
    // The file may grow or shrink while it is read; what counts is what read() hands out.
    while (true) {
        // A full buffer has to grow before the next read, since asking for 0 bytes returns 0 and
        // would look like the end. A 10-byte file fills 10, grows to 65546, reads 0 and is cut
        // back to 10.
        if (filled == contents.size()) {
            contents.resize(filled + READ_CHUNK);
        }
        const ssize_t count = read(descriptor, contents.data() + filled, contents.size() - filled);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            Log::Error("Cannot read {}: {}", path.string(), std::strerror(errno));
            close(descriptor);
            return std::nullopt;
        }
        if (count == 0) {
            break;
        }
        filled += static_cast<size_t>(count);
    }
    close(descriptor);
    contents.resize(filled);
    return contents;
}

}  // namespace

void SetDataFolder(const fs::path& folder) {
    const fs::path absolute = Normal(fs::absolute(folder));
    std::error_code error;
    fs::create_directories(absolute, error);
    if (error) {
        Log::Error("Cannot create the data folder {}: {}", absolute.string(), error.message());
    }
    Folders& folders = TheFolders();
    const std::scoped_lock lock(folders.mutex);
    // Recorded even when the folder could not be created; DataFolder relies on that to end.
    folders.data = absolute;
}

bool ClaimDataFolder() {
    const fs::path file = DataFolder() / LOCK_NAME;
    // Held open, and so locked, for the rest of the process; the system lets go of it when the process ends.
    static int held = -1;
    if (held >= 0) {
        return true;
    }
    // O_CLOEXEC matters here: the lock belongs to the open file, and a program started from this
    // process would otherwise inherit it and could keep the folder claimed.
    int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        // flock needs no write access, so a lock file that can only be read still serves.
        descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (descriptor < 0) {
        Log::Warning("Cannot make the lock file {}: {}; nothing guards the data folder against a second copy",
                     file.string(), std::strerror(errno));
        return true;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        close(descriptor);
        if (reason == EWOULDBLOCK) {
            return false;
        }
        Log::Warning("Cannot lock {}: {}; nothing guards the data folder against a second copy", file.string(),
                     std::strerror(reason));
        return true;
    }
    held = descriptor;
    return true;
}

fs::path DataFolder() {
    Folders& folders = TheFolders();
    std::unique_lock lock(folders.mutex);
    if (folders.data) {
        return *folders.data;
    }
    // SetDataFolder locks the same mutex, which is not recursive. It leaves a folder set, so the
    // second call returns that one.
    lock.unlock();
    SetDataFolder(DefaultDataFolder());
    return DataFolder();
}

void SetAssetsFolder(const fs::path& folder) {
    Folders& folders = TheFolders();
    const std::scoped_lock lock(folders.mutex);
    folders.assets = Normal(fs::absolute(folder));
}

fs::path AssetsFolder() {
    Folders& folders = TheFolders();
    const std::scoped_lock lock(folders.mutex);
    if (!folders.assets) {
        folders.assets = DefaultAssetsFolder();
    }
    return *folders.assets;
}

std::optional<std::string> ReadText(const fs::path& file) {
    return Read<std::string>(file);
}

std::optional<std::vector<std::uint8_t>> ReadBytes(const fs::path& file) {
    return Read<std::vector<std::uint8_t>>(file);
}

bool WriteAtomic(const fs::path& file, std::string_view contents) {
    const fs::path path = Resolve(file);
    // In the same folder, because a rename replaces a file in one step only within a file system.
    // "levels/a.txt" is written as "levels/.a.txt" plus the suffix.
    std::string temporary = (path.parent_path() / ("." + path.filename().string())).string();
    temporary += TEMPORARY_SUFFIX;
    // Writes the chosen name back into `temporary` and creates the file for its owner alone; the
    // renamed file keeps that access.
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        Log::Error("Cannot write {}: {}", path.string(), std::strerror(errno));
        return false;
    }
    // Synced before the rename, or a power cut could leave the new name on incomplete contents.
    const bool written = WriteAll(descriptor, contents) && fsync(descriptor) == 0;
    const int writeError = errno;
    const bool closed = close(descriptor) == 0;
    if (!written || !closed) {
        Log::Error("Cannot write {}: {}", path.string(), std::strerror(written ? errno : writeError));
        unlink(temporary.c_str());
        return false;
    }
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        Log::Error("Cannot replace {}: {}", path.string(), std::strerror(errno));
        unlink(temporary.c_str());
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

bool CreateFolders(const fs::path& folder) {
    const fs::path path = Resolve(folder);
    std::error_code error;
    fs::create_directories(path, error);
    // create_directories returns false for a folder that was already there, so the error decides.
    if (error) {
        Log::Error("Cannot create {}: {}", path.string(), error.message());
        return false;
    }
    return true;
}

std::vector<std::string> List(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(Resolve(folder), error)) {
        names.push_back(entry.path().filename().string());
    }
    // The directory hands out its entries in no set order. Bytes are compared, so "B" comes before
    // "a".
    std::sort(names.begin(), names.end());
    return names;
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(Resolve(path), error);
}

bool Remove(const fs::path& file) {
    const fs::path path = Resolve(file);
    std::error_code error;
    // fs::remove would delete an empty folder, hence the check. The link itself is looked at, so a
    // link to a folder can be removed.
    if (fs::is_directory(fs::symlink_status(path, error))) {
        Log::Error("Cannot remove {}: it is a folder", path.string());
        return false;
    }
    const bool removed = fs::remove(path, error);
    if (error) {
        Log::Error("Cannot remove {}: {}", path.string(), error.message());
    }
    return removed;
}

bool RemoveFolder(const fs::path& folder) {
    // Looked for in the path as given, since Normal folds ".." away: "a/../b" would become "b".
    const bool climbs = std::any_of(folder.begin(), folder.end(), [](const fs::path& part) { return part == ".."; });
    const fs::path data = DataFolder();
    const fs::path path = Normal(Resolve(folder));
    std::error_code error;
    const fs::path real = Normal(fs::weakly_canonical(path, error));
    // The data folder may itself be reached through a link, so both sides are resolved before they
    // are compared.
    const fs::path realData = Normal(fs::weakly_canonical(data, error));
    if (climbs || error || !IsWithin(path, data) || !IsWithin(real, realData)) {
        Log::Error("Refusing to remove {}: it is not inside the data folder {}", folder.string(), data.string());
        return false;
    }
    // A folder that does not exist is no error here, so the answer is true.
    fs::remove_all(path, error);
    if (error) {
        Log::Error("Cannot remove {}: {}", path.string(), error.message());
        return false;
    }
    return true;
}

bool IsPlainName(std::string_view name) {
    // A null character would end the name early in system calls.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

}  // namespace Platform::Files
