#pragma once

#include "framework/core/VSingleton.h"
#include "framework/sdk/entities/VConcurrentDict.h"
#include "framework/sdk/host/HostServices.h"
#include "framework/sdk/store/JsonUtil.h"
#include "framework/sdk/store/VFile.h"

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace Veltra::VeltraCore::Scripts::Repositories {

/// The SDK's persistent key-value pool: each key holds the JSON text of its value, and the whole pool lives in the
/// file "data/Sdk/Data.txt" as one JSON object of those texts. Any thread may use it; each key's read-modify-write is
/// atomic. The pool lives in memory and is written when the game stops; changes after the last stop are lost if the
/// process ends without another.
///
/// A stored text that does not fit the type asked for reads as absent. Callbacks that return `std::optional<T>` may
/// answer "no value", which removes the key.
class VDataPool : public Utils::Singletons::VSingleton<VDataPool>, public Services::GameObjs::ITerminalService {
public:
    static constexpr std::string_view DataFile = "Sdk/Data";

    /// Reads the file. The host makes one of its own for the stop hook; all else uses `Instance()`.
    VDataPool();

    template <class T>
    T GetOrDefault(const std::string& key, const T& defaultValue) const {
        std::optional<std::string> text = cache.TryGetValue(key);
        return text ? Parse<T>(*text).value_or(defaultValue) : defaultValue;
    }

    /// The stored value, or `valueIfNotExist` stored (also over a text that does not fit T) and returned.
    template <class T>
    T GetOrSet(const std::string& key, const T& valueIfNotExist) {
        T result = valueIfNotExist;
        cache.Compute(key, [&](bool present, const std::string& text) {
            if (std::optional<T> parsed = present ? Parse<T>(text) : std::nullopt) {
                result = std::move(*parsed);
                return text;
            }
            return Utils::JsonUtil::ToJson(valueIfNotExist);
        });
        return result;
    }

    bool HasKey(const std::string& key) const { return cache.ContainsKey(key); }

    /// `function(present, value)` gives the value to store; `value` is a default T when the key is absent or its text
    /// does not fit T.
    template <class T, class Function>
    auto Compute(const std::string& key, Function function) {
        using Result = std::invoke_result_t<Function&, bool, const T&>;
        std::optional<Result> result;
        cache.Compute(key, [&](bool present, const std::string& text) {
            std::optional<T> parsed = present ? Parse<T>(text) : std::nullopt;
            result.emplace(parsed ? function(true, *parsed) : function(false, T{}));
            return Text(*result);
        });
        return std::move(*result);
    }

    /// A callback that returns nothing only looks at the value: returns whether it ran. One that returns a value
    /// replaces the stored one: returns whether it ran and what it gave.
    template <class T, class Function>
    auto ComputeIfPresent(const std::string& key, Function ifPresent) {
        using Result = std::invoke_result_t<Function&, const T&>;
        if constexpr (std::is_void_v<Result>) {
            bool ran = false;
            cache.ComputeIfPresent(key, [&](const std::string& text) {
                if (std::optional<T> parsed = Parse<T>(text)) {
                    ifPresent(*parsed);
                    ran = true;
                }
            });
            return ran;
        } else {
            std::optional<Result> result;
            cache.ComputeIfPresent(key, [&](const std::string& text) -> std::optional<std::string> {
                std::optional<T> parsed = Parse<T>(text);
                if (!parsed) {
                    return text;
                }
                result.emplace(ifPresent(*parsed));
                return Text(*result);
            });
            return result ? std::pair<bool, Result>(true, std::move(*result)) : std::pair<bool, Result>(false, {});
        }
    }

    /// When the key is absent, stores what `ifAbsent` gives: returns (true, that). When present: (false, the stored
    /// value).
    template <class T, class Function>
    auto ComputeIfAbsent(const std::string& key, Function ifAbsent) {
        using Result = std::invoke_result_t<Function&>;
        std::optional<Result> made;
        auto [absent, text] = cache.ComputeIfAbsent(key, [&] {
            made.emplace(ifAbsent());
            return Text(*made);
        });
        if (absent) {
            return std::pair<bool, Result>(true, std::move(*made));
        }
        std::optional<T> parsed = text ? Parse<T>(*text) : std::nullopt;
        return std::pair<bool, Result>(false, parsed ? Result(std::move(*parsed)) : Result{});
    }

    /// Runs `computation` only while the key is absent, with the key locked; it stores nothing by itself. Returns
    /// whether it ran.
    template <class Function>
        requires std::is_void_v<std::invoke_result_t<Function&>>
    bool ComputeIfAbsent(const std::string& key, Function computation) {
        return cache.ComputeIfAbsent(key, computation);
    }

    template <class T>
    void Save(const std::string& key, const T& value) {
        cache.Set(key, Utils::JsonUtil::ToJson(value));
    }

    void Delete(const std::string& key) { cache.Remove(key); }

    /// Writes the pool's whole cache to its file, replacing it. Returns whether it was written.
    bool SaveData() const;

    /// Saves the shared pool, whichever instance the host calls.
    void OnPostStop() override;

private:
    template <class T>
    static std::optional<T> Parse(const std::string& text) {
        try {
            return Utils::JsonUtil::FromJson<T>(text);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    /// The text to store, or none to remove the key.
    template <class Value>
    static std::optional<std::string> Text(const Value& value) {
        if constexpr (Engine::Json::Detail::IsOptional<Value>::value) {
            return value ? std::optional<std::string>(Utils::JsonUtil::ToJson(*value)) : std::nullopt;
        } else {
            return Utils::JsonUtil::ToJson(value);
        }
    }

    Utils::VFile file{std::string(DataFile)};
    Utils::Entities::VConcurrentDict<std::string, std::string> cache;
};

}  // namespace Veltra::VeltraCore::Scripts::Repositories
