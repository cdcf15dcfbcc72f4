#pragma once

#include "engine/records/Json.h"

#include <string>
#include <string_view>

namespace Veltra::VeltraCore::Scripts::Utils {

/// The SDK's JSON conversion. Records that sit in a base-typed field carry their "$type"; all else is written plainly.
class JsonUtil {
public:
    template <class T>
    static std::string ToJson(const T& obj) {
        return Engine::Json::ToText(obj);
    }
    template <class T>
    static std::string ToJson(const T& obj, Engine::Json::Writer& settings) {
        return Engine::Json::Serialize(Engine::Json::Write(obj, settings));
    }

    /// Throws Engine::Json::Error for text that is not JSON or does not fit T.
    template <class T>
    static T FromJson(std::string_view jsonStr, Engine::Json::Reader settings = {}) {
        return Engine::Json::FromText<T>(jsonStr, std::move(settings));
    }
};

}  // namespace Veltra::VeltraCore::Scripts::Utils
