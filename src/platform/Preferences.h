#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// A small key-value store for settings and flags, in an SQLite file. Each set is durable once it returns: a kill
/// right after it loses nothing. A value keeps its type; reading it as another type gives the fallback.
/// Meant for the main thread, but locked, so that a worker may read too. When its folder turns out read-only or full,
/// it says so in the log once and goes on in memory from what the file holds, which keeps its last values.
class Preferences {
public:
    /// The game's own store, `preferences.db` in the data folder, opened on first use.
    static Preferences& Shared();

    /// Opens or creates the store in `file`. Throws std::runtime_error naming the file when it cannot.
    explicit Preferences(const std::filesystem::path& file);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    /// Each returns false, having logged why, when the value could not be stored.
    bool SetString(std::string_view key, std::string_view value);
    bool SetInt(std::string_view key, int64_t value);
    bool SetFloat(std::string_view key, double value);

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int64_t GetInt(std::string_view key, int64_t fallback = 0) const;
    double GetFloat(std::string_view key, double fallback = 0) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// Sorted.
    std::vector<std::string> Keys() const;

private:
    struct Store;

    mutable std::mutex mutex;
    std::unique_ptr<Store> store;
};

}  // namespace Platform
