/*
 * Turns one loosely typed configuration value into a bool, a 64-bit integer, a double or a string.
 * The Read template finds the value under a described member's name, and Convert picks one of
 * these functions by the field's type and narrows the result to it. A value in no accepted form
 * ends in reader.Fail; nothing is returned after those calls, so Fail must not come back.
 */
#include "net/config/ConfigFields.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace Veltra::VeltraCore::Scripts::RemoteConfig::ConfigFields {
namespace {

// Only moves the ends of the view, so the result is valid no longer than the text behind it. The
// casts are needed because isspace is undefined for negative char values.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

bool SameLetters(std::string_view a, std::string_view b) {
    return Engine::Json::SameName(a, b, true);
}

}  // namespace

bool ToBool(const boost::json::value& value, Engine::Json::Reader& reader) {
    if (value.is_bool()) {
        return value.get_bool();
    }
    // Only integers count as switches: 0 is false and 2 is true, but 1.0 is held as a double and
    // is refused.
    if (value.is_int64() || value.is_uint64()) {
        return value.to_number<int64_t>() != 0;
    }
    if (value.is_string()) {
        const std::string_view text = Trimmed(value.get_string());
        if (SameLetters(text, "true")) {
            return true;
        }
        if (SameLetters(text, "false")) {
            return false;
        }
    }
    reader.Fail(fmt::format("{} is not true or false", Engine::Json::Serialize(value)));
}

int64_t ToInteger(const boost::json::value& value, Engine::Json::Reader& reader) {
    if (value.is_string()) {
        const std::string_view text = Trimmed(value.get_string());
        int64_t number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // from_chars stops at the first character it cannot use, so the check on end refuses
        // "12.5" and "12px". A number too large for 64 bits sets the error code.
        if (error == std::errc() && end == text.data() + text.size() && !text.empty()) {
            return number;
        }
        reader.Fail(fmt::format("{} is not a whole number", Engine::Json::Serialize(value)));
    }
    if (value.is_bool()) {
        reader.Fail("expected a whole number, not true or false");
    }
    return Engine::Json::Detail::ReadInteger<int64_t>(value, reader);
}

double ToNumber(const boost::json::value& value, Engine::Json::Reader& reader) {
    if (value.is_number()) {
        return value.to_number<double>();
    }
    if (value.is_string()) {
        const std::string_view text = Trimmed(value.get_string());
        double number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // from_chars also accepts "inf" and "nan"; isfinite keeps them out of the records.
        if (error == std::errc() && end == text.data() + text.size() && !text.empty() && std::isfinite(number)) {
            return number;
        }
    }
    reader.Fail(fmt::format("{} is not a number", Engine::Json::Serialize(value)));
}

std::string ToText(const boost::json::value& value, Engine::Json::Reader& reader) {
    if (value.is_string()) {
        return std::string(value.get_string());
    }
    // Null replaces the field's default with empty text.
    if (value.is_null()) {
        return {};
    }
    if (value.is_bool()) {
        return value.get_bool() ? "True" : "False";
    }
    if (value.is_number()) {
        return Engine::Json::Serialize(value);
    }
    reader.Fail("expected text, not a list or an object");
}

}  // namespace Veltra::VeltraCore::Scripts::RemoteConfig::ConfigFields
