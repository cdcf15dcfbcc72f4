#include "platform/Preferences.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Platform {
namespace {

constexpr std::string_view FILE_NAME = "preferences.db";
constexpr int BUSY_TIMEOUT_MILLISECONDS = 2000;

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

    ~Store() {
        for (sqlite3_stmt* statement : {set, get, remove, removeAll, keys}) {
            sqlite3_finalize(statement);
        }
        sqlite3_close(database);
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

    template <class Bind>
    bool Set(std::string_view key, ValueType type, Bind&& bind) {
        const Use statement(set);
        BindText(statement, 1, key);
        sqlite3_bind_int(statement, 2, static_cast<int>(type));
        bind(static_cast<sqlite3_stmt*>(statement));
        if (sqlite3_step(statement) != SQLITE_DONE) {
            Log::Error("Cannot store the preference {} in {}: {}", key, file.string(), sqlite3_errmsg(database));
            return false;
        }
        return true;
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
        store->Fail("open");
    }
    sqlite3_busy_timeout(store->database, BUSY_TIMEOUT_MILLISECONDS);
    if (sqlite3_exec(store->database, SCHEMA, nullptr, nullptr, nullptr) != SQLITE_OK) {
        store->Fail("set up");
    }
    store->set = store->Prepare("INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)");
    store->get = store->Prepare("SELECT type, value FROM preferences WHERE key = ?1");
    store->remove = store->Prepare("DELETE FROM preferences WHERE key = ?1");
    store->removeAll = store->Prepare("DELETE FROM preferences");
    store->keys = store->Prepare("SELECT key FROM preferences ORDER BY key");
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
    const Use statement(store->remove);
    BindText(statement, 1, key);
    if (sqlite3_step(statement) != SQLITE_DONE) {
        Log::Error("Cannot delete the preference {}: {}", key, sqlite3_errmsg(store->database));
    }
}

void Preferences::DeleteAll() {
    const std::scoped_lock lock(mutex);
    const Use statement(store->removeAll);
    if (sqlite3_step(statement) != SQLITE_DONE) {
        Log::Error("Cannot delete the preferences: {}", sqlite3_errmsg(store->database));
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
