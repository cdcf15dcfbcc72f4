#include "platform/Preferences.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Platform {
namespace {

constexpr std::string_view FILE_NAME = "preferences.db";
constexpr int BUSY_TIMEOUT_MILLISECONDS = 2000;
// What a folder must take for a store's next write to have a chance: about a page of the journal.
constexpr size_t PROBE_BYTES = 4096;

// Stored beside each value; the numbers are part of the file format.
enum class ValueType { String = 0, Int = 1, Float = 2 };

constexpr const char* SCHEMA = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)
        WITHOUT ROWID;
)";

/// Resets a statement when it goes out of scope, so that it is ready for the next call and holds no borrowed text.
class Use {
public:
    explicit Use(sqlite3_stmt* statement) : statement(statement) {}
    ~Use() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

    sqlite3_stmt* operator->() const { return statement; }
    operator sqlite3_stmt*() const { return statement; }

private:
    sqlite3_stmt* statement;
};

/// Where the store's files would grow to with their next write: past the larger of the file and its write-ahead
/// log by one of SQLite's largest pages.
off_t NextGrowth(const std::filesystem::path& file) {
    constexpr off_t LARGEST_PAGE_BYTES = 65536;
    off_t largest = 0;
    for (const std::filesystem::path& part : {file, std::filesystem::path(file.string() + "-wal")}) {
        struct stat facts {};
        if (stat(part.c_str(), &facts) == 0) {
            largest = std::max(largest, facts.st_size);
        }
    }
    return largest + LARGEST_PAGE_BYTES;
}

/// "read-only" or "full" when the folder takes no more writes, found by writing a small file into it; nothing when
/// it takes them, and the trouble lies elsewhere. The probe's bytes go at `offset` of a sparse file, where the store's
/// files would grow, so that a file-size limit of the process counts as a full folder too.
std::optional<std::string_view> WhyFolderRefuses(const std::filesystem::path& folder, off_t offset) {
    std::string pattern = (folder / ".write-probe-XXXXXX").string();
    const int descriptor = mkstemp(pattern.data());
    int reason = descriptor < 0 ? errno : 0;
    if (descriptor >= 0) {
        const std::string bytes(PROBE_BYTES, '\0');
        errno = 0;
        if (pwrite(descriptor, bytes.data(), bytes.size(), offset) != static_cast<ssize_t>(bytes.size()) ||
            fsync(descriptor) != 0) {
            reason = errno == 0 ? ENOSPC : errno;
        }
        close(descriptor);
        unlink(pattern.c_str());
    }
    switch (reason) {
    case EROFS:
    case EACCES:
    case EPERM:
        return "read-only";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:  // past the process's file-size limit
        return "full";
    default:
        return std::nullopt;
    }
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind NULL rather than an empty text.
    const char* data = text.data() != nullptr ? text.data() : "";
    sqlite3_bind_text(statement, index, data, static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace

struct Preferences::Store {
    std::filesystem::path file;
    sqlite3* database = nullptr;
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    sqlite3_stmt* keys = nullptr;
    /// Set once the file takes no more writes: the values live on in memory, and the file keeps the last ones.
    bool inMemory = false;

    ~Store() { Close(); }

    void Close() {
        for (sqlite3_stmt** statement : {&set, &get, &remove, &removeAll, &keys}) {
            sqlite3_finalize(*statement);
            *statement = nullptr;
        }
        sqlite3_close(database);
        database = nullptr;
    }

    void PrepareAll() {
        set = Prepare("INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)");
        get = Prepare("SELECT type, value FROM preferences WHERE key = ?1");
        remove = Prepare("DELETE FROM preferences WHERE key = ?1");
        removeAll = Prepare("DELETE FROM preferences");
        keys = Prepare("SELECT key FROM preferences ORDER BY key");
    }

    /// When the file's folder is read-only or full, says so once and goes on in memory with what the file holds;
    /// true then. False when the folder takes writes, and the trouble lies elsewhere.
    bool MoveToMemoryIfRefused() {
        if (inMemory) {
            return false;
        }
        const auto why = WhyFolderRefuses(file.parent_path(), NextGrowth(file));
        if (!why) {
            return false;
        }
        Log::Error("The data folder {} is {}: {} keeps what it last stored, and what changes from now on lasts only "
                   "until the game ends",
                   file.parent_path().string(), *why, file.filename().string());
        sqlite3* memory = nullptr;
        if (sqlite3_open_v2(":memory:", &memory, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            sqlite3_close(memory);
            return false;
        }
        if (!CopyInto(memory, database)) {
            // Open but unreadable as it is (a journal that cannot be set up on a read-only folder): read it anew,
            // and as it stands on the disk when even that fails.
            for (const int flags : {SQLITE_OPEN_READONLY, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI}) {
                const std::string name =
                    (flags & SQLITE_OPEN_URI) != 0 ? "file:" + file.string() + "?immutable=1" : file.string();
                sqlite3* reader = nullptr;
                const bool copied =
                    sqlite3_open_v2(name.c_str(), &reader, flags, nullptr) == SQLITE_OK && CopyInto(memory, reader);
                sqlite3_close(reader);
                if (copied) {
                    break;
                }
            }
        }
        Close();
        database = memory;
        inMemory = true;
        if (sqlite3_exec(database, SCHEMA, nullptr, nullptr, nullptr) != SQLITE_OK) {
            Fail("set up");
        }
        PrepareAll();
        return true;
    }

    static bool CopyInto(sqlite3* target, sqlite3* source) {
        if (source == nullptr) {
            return false;
        }
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
        if (backup == nullptr) {
            return false;
        }
        const bool done = sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        // A source that could not read its own file copies as an empty database, without the table.
        return sqlite3_backup_finish(backup) == SQLITE_OK && done &&
               sqlite3_exec(target, "SELECT count(*) FROM preferences", nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    [[noreturn]] void Fail(std::string_view what) const {
        throw std::runtime_error(fmt::format("Cannot {} the preferences in {}: {}", what, file.string(),
                                             database ? sqlite3_errmsg(database) : "out of memory"));
    }

    sqlite3_stmt* Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(database, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
            Fail("prepare");
        }
        return statement;
    }

    /// Runs one of the statements that change the store, bound by `bind`; on a folder that takes no more writes,
    /// runs it again in memory. Returns whether it changed the store, and what went wrong when it did not.
    template <class Bind>
    std::optional<std::string> Change(sqlite3_stmt* Store::*which, Bind&& bind) {
        std::optional<std::string> problem = TryChange(which, bind);
        if (problem && MoveToMemoryIfRefused()) {
            problem = TryChange(which, bind);
        }
        return problem;
    }

    template <class Bind>
    std::optional<std::string> TryChange(sqlite3_stmt* Store::*which, Bind& bind) {
        const Use statement(this->*which);
        bind(static_cast<sqlite3_stmt*>(statement));
        if (sqlite3_step(statement) == SQLITE_DONE) {
            return std::nullopt;
        }
        return std::string(sqlite3_errmsg(database));
    }

    template <class Bind>
    bool Set(std::string_view key, ValueType type, Bind&& bind) {
        const auto problem = Change(&Store::set, [&](sqlite3_stmt* statement) {
            BindText(statement, 1, key);
            sqlite3_bind_int(statement, 2, static_cast<int>(type));
            bind(statement);
        });
        if (problem) {
            Log::Error("Cannot store the preference {} in {}: {}", key, file.string(), *problem);
        }
        return !problem;
    }

    // Calls `read` with the statement positioned on the value, when the key holds one of `type`.
    template <class Read>
    auto Get(std::string_view key, ValueType type, Read&& read, decltype(read(nullptr)) fallback) {
        const Use statement(get);
        BindText(statement, 1, key);
        if (sqlite3_step(statement) != SQLITE_ROW || sqlite3_column_int(statement, 0) != static_cast<int>(type)) {
            return fallback;
        }
        return read(static_cast<sqlite3_stmt*>(statement));
    }
};

Preferences& Preferences::Shared() {
    // Never destroyed: a worker may still read while the process exits.
    static auto* shared = new Preferences(Files::DataFolder() / FILE_NAME);
    return *shared;
}

Preferences::Preferences(const std::filesystem::path& file) : store(std::make_unique<Store>()) {
    store->file = file;
    if (sqlite3_open_v2(file.c_str(), &store->database,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        const std::string problem = sqlite3_errmsg(store->database);
        // A handle that failed to open is good for its message only.
        sqlite3_close(store->database);
        store->database = nullptr;
        if (!store->MoveToMemoryIfRefused()) {
            throw std::runtime_error(fmt::format("Cannot open the preferences in {}: {}", file.string(), problem));
        }
        return;
    }
    sqlite3_busy_timeout(store->database, BUSY_TIMEOUT_MILLISECONDS);
    if (sqlite3_exec(store->database, SCHEMA, nullptr, nullptr, nullptr) != SQLITE_OK) {
        if (!store->MoveToMemoryIfRefused()) {
            store->Fail("set up");
        }
        return;
    }
    store->PrepareAll();
}

Preferences::~Preferences() = default;

bool Preferences::SetString(std::string_view key, std::string_view value) {
    const std::scoped_lock lock(mutex);
    return store->Set(key, ValueType::String, [&](sqlite3_stmt* statement) { BindText(statement, 3, value); });
}

bool Preferences::SetInt(std::string_view key, int64_t value) {
    const std::scoped_lock lock(mutex);
    return store->Set(key, ValueType::Int, [&](sqlite3_stmt* statement) { sqlite3_bind_int64(statement, 3, value); });
}

bool Preferences::SetFloat(std::string_view key, double value) {
    const std::scoped_lock lock(mutex);
    return store->Set(key, ValueType::Float,
                      [&](sqlite3_stmt* statement) { sqlite3_bind_double(statement, 3, value); });
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::scoped_lock lock(mutex);
    const auto read = [](sqlite3_stmt* statement) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, 1)));
    };
    return store->Get(key, ValueType::String, read, std::string(fallback));
}

int64_t Preferences::GetInt(std::string_view key, int64_t fallback) const {
    const std::scoped_lock lock(mutex);
    const auto read = [](sqlite3_stmt* statement) { return static_cast<int64_t>(sqlite3_column_int64(statement, 1)); };
    return store->Get(key, ValueType::Int, read, fallback);
}

double Preferences::GetFloat(std::string_view key, double fallback) const {
    const std::scoped_lock lock(mutex);
    const auto read = [](sqlite3_stmt* statement) {
        // SQLite stores a NaN as NULL.
        return sqlite3_column_type(statement, 1) == SQLITE_NULL ? std::numeric_limits<double>::quiet_NaN()
                                                                : sqlite3_column_double(statement, 1);
    };
    return store->Get(key, ValueType::Float, read, fallback);
}

bool Preferences::HasKey(std::string_view key) const {
    const std::scoped_lock lock(mutex);
    const Use statement(store->get);
    BindText(statement, 1, key);
    return sqlite3_step(statement) == SQLITE_ROW;
}

void Preferences::DeleteKey(std::string_view key) {
    const std::scoped_lock lock(mutex);
    if (const auto problem =
            store->Change(&Store::remove, [&](sqlite3_stmt* statement) { BindText(statement, 1, key); })) {
        Log::Error("Cannot delete the preference {}: {}", key, *problem);
    }
}

void Preferences::DeleteAll() {
    const std::scoped_lock lock(mutex);
    if (const auto problem = store->Change(&Store::removeAll, [](sqlite3_stmt*) {})) {
        Log::Error("Cannot delete the preferences: {}", *problem);
    }
}

std::vector<std::string> Preferences::Keys() const {
    const std::scoped_lock lock(mutex);
    const Use statement(store->keys);
    std::vector<std::string> keys;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        keys.emplace_back(text, static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
    }
    return keys;
}

}  // namespace Platform
