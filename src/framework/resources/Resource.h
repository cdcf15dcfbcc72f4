#pragma once

#include "engine/records/Json.h"
#include "platform/Preferences.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Brackwell::Runtime {

/// Told of each change that a save makes.
template <class T>
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Log(const T& before, const T& after) = 0;
};

/// Small values kept on this device in the preference store; nothing here reaches the player record.
///
/// `Load` and `Save` keep a bool, int, float or string as the store's own entry under the key. `LoadAndDeserialize`
/// and `SaveAndSerialized` keep anything with a JSON form as compact JSON under "newtonsoft_" and the key: a record
/// of a derived kind in a base-typed field carries its "$type", and reading builds fresh members, so a list that a
/// constructor fills is replaced rather than added to. The two pairs never read each other's entries. Main thread.
template <class T>
class Resource {
public:
    static constexpr std::string_view JSON_PREFIX = "newtonsoft_";
    /// The kinds that `Load` and `Save` take.
    static constexpr bool Plain =
        std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, std::string>;

    /// The stored value, or `defaultValue` when there is none.
    static T Load(std::string_view key, const T& defaultValue)
        requires Plain
    {
        auto& store = Platform::Preferences::Shared();
        if constexpr (std::is_same_v<T, bool>) {
            return store.GetInt(key, defaultValue ? 1 : 0) != 0;
        } else if constexpr (std::is_same_v<T, int>) {
            return static_cast<int>(store.GetInt(key, defaultValue));
        } else if constexpr (std::is_same_v<T, float>) {
            return static_cast<float>(store.GetFloat(key, defaultValue));
        } else {
            return store.GetString(key, defaultValue);
        }
    }

    static void Save(std::string_view key, const T& value, ILogger<T>* logger = nullptr)
        requires Plain
    {
        const std::optional<T> before = logger ? std::optional<T>(Load(key, T{})) : std::nullopt;
        auto& store = Platform::Preferences::Shared();
        if constexpr (std::is_same_v<T, bool>) {
            store.SetInt(key, value ? 1 : 0);
        } else if constexpr (std::is_same_v<T, int>) {
            store.SetInt(key, value);
        } else if constexpr (std::is_same_v<T, float>) {
            store.SetFloat(key, value);
        } else {
            store.SetString(key, value);
        }
        if (logger) {
            logger->Log(*before, value);
        }
    }

    /// The stored value, or `defaultValue` when there is none or it cannot be read as a `T` (the text is kept). A
    /// stored null reads as empty for a pointer or optional, and as `defaultValue` for anything else.
    static T LoadAndDeserialize(std::string_view key, const T& defaultValue) {
        const std::string text = Platform::Preferences::Shared().GetString(JsonKey(key), "");
        if (text.empty()) {
            return defaultValue;
        }
        try {
            const Engine::Json::value json = Engine::Json::Parse(text, JsonKey(key));
            if (json.is_null() && !Nullable) {
                return defaultValue;
            }
            return Engine::Json::FromJson<T>(json);
        } catch (const std::exception&) {
            return defaultValue;
        }
    }

    /// Throws, having written nothing, when the value cannot be written (a record of an unregistered kind).
    static void SaveAndSerialized(std::string_view key, const T& value, ILogger<T>* logger = nullptr) {
        const std::optional<T> before = logger ? std::optional<T>(LoadAndDeserialize(key, T{})) : std::nullopt;
        Platform::Preferences::Shared().SetString(JsonKey(key), Engine::Json::ToText(value));
        if (logger) {
            logger->Log(*before, value);
        }
    }

private:
    static constexpr bool Nullable =
        Engine::Json::Detail::IsShared<T>::value || Engine::Json::Detail::IsOptional<T>::value;

    static std::string JsonKey(std::string_view key) { return std::string(JSON_PREFIX) + std::string(key); }
};

/// A volume between 0 and 1 kept under a key, read once when made; setting it writes through to the store.
class Volume {
public:
    explicit Volume(std::string key);

    float Value() const { return value; }
    void SetValue(float value);

private:
    static constexpr float DEFAULT_VOLUME = 1.0f;

    float value = DEFAULT_VOLUME;
    std::string key;
};

}  // namespace Brackwell::Runtime
