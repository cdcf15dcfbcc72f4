/*
 * The part of the JSON code that needs no templates: parsing and printing text, composing error
 * messages, comparing names, and the text form of floats and colours. Fail describes a place by
 * the path that the readers build up as they descend, while Parse has no fields yet and counts
 * lines and columns instead. Both end in the same Error.
 */
#include "engine/records/Json.h"

#include <boost/json/serialize.hpp>
#include <boost/json/stream_parser.hpp>

#include <charconv>

namespace Engine::Json {

void Reader::Fail(std::string_view message) const {
    std::string where;
    // Source "a.json" with path items, 2, size gives "a.json, field items.2.size: " and the
    // message. Parts that are empty drop out along with their separators.
    for (const std::string& part : path) {
        where += where.empty() ? part : "." + part;
    }
    throw Error(fmt::format("{}{}{}: {}", source, source.empty() || where.empty() ? "" : ", ",
                            where.empty() ? "" : "field " + where, message));
}

value Parse(std::string_view text, std::string_view source) {
    boost::json::parse_options options;
    options.allow_comments = true;
    options.allow_trailing_commas = true;
    boost::json::stream_parser parser({}, options);
    boost::system::error_code error;
    const size_t consumed = parser.write_some(text.data(), text.size(), error);
    if (!error) {
        // Reports text that stops in the middle of a value, which is no error for the parser until
        // it is told that nothing follows.
        parser.finish(error);
    }
    if (error) {
        const std::string_view before = text.substr(0, std::min(consumed, text.size()));
        const size_t line = static_cast<size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
        const size_t lineStart = before.rfind('\n');
        // With the last line break at index 9 and 12 characters consumed, the line starts at 10
        // and the column is 12 - 10 + 1 = 3.
        const size_t column = consumed - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
        throw Error(fmt::format("{}{}line {}, column {}: {}", source, source.empty() ? "" : ", ", line, column,
                                error.message()));
    }
    return parser.release();
}

std::string Serialize(const value& json) {
    return boost::json::serialize(json);
}

namespace {

void Indent(std::string& out, const value& json, int depth) {
    const std::string pad(static_cast<size_t>(depth + 1) * 2, ' ');
    const std::string close(static_cast<size_t>(depth) * 2, ' ');
    // Empty objects and lists fall through to the last branch and stay on one line as {} or [].
    if (json.is_object() && !json.get_object().empty()) {
        out += "{\n";
        bool first = true;
        for (const auto& [key, item] : json.get_object()) {
            out += first ? "" : ",\n";
            first = false;
            // Serialising the key as a string adds the quotes and escapes what needs it.
            out += pad + boost::json::serialize(boost::json::string(key)) + ": ";
            Indent(out, item, depth + 1);
        }
        out += "\n" + close + "}";
    } else if (json.is_array() && !json.get_array().empty()) {
        out += "[\n";
        bool first = true;
        for (const auto& item : json.get_array()) {
            out += first ? "" : ",\n";
            first = false;
            out += pad;
            Indent(out, item, depth + 1);
        }
        out += "\n" + close + "]";
    } else {
        out += boost::json::serialize(json);
    }
}

}  // namespace

std::string Pretty(const value& json) {
    std::string out;
    Indent(out, json, 0);
    return out + "\n";
}

bool SameName(std::string_view a, std::string_view b, bool caseInsensitive) {
    if (!caseInsensitive) {
        return a == b;
    }
    // The sizes are compared first because std::equal reads as many characters of `b` as `a` has.
    // The casts matter too, since std::tolower is undefined for negative characters.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

double Widen(float number) {
    // JSON has no form for infinity or NaN, so they become 0.
    if (!std::isfinite(number)) {
        return 0;
    }
    std::array<char, 32> buffer{};
    // For 0.1f this writes "0.1"; reading those digits as a double avoids the tail that a direct
    // cast would show.
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    double wide = 0;
    std::from_chars(buffer.data(), written.ptr, wide);
    return wide;
}

}  // namespace Engine::Json

namespace Engine {

using Json::Reader;
using Json::value;
using Json::Writer;

value JsonWrite(const Color& color, Writer&) {
    // Clamping keeps each channel within two hex digits: 1.2 gives FF, and 0.5 gives 127.5,
    // rounded to 128, or 80.
    const auto byte = [](float channel) { return static_cast<int>(std::lround(Clamp01(channel) * 255)); };
    return boost::json::string(
        color.a >= 1
            ? fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b))
            : fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a)));
}

void JsonRead(const value& json, Color& color, Reader& reader) {
    if (json.is_string()) {
        const auto parsed = Color::Parse(json.get_string());
        if (!parsed) {
            // Fail throws, so `parsed` holds a colour below.
            reader.Fail(fmt::format("{} is not a colour like \"#FFC93C\"", Json::Serialize(json)));
        }
        color = *parsed;
        return;
    }
    if (!json.is_object()) {
        reader.Fail("expected a colour like \"#FFC93C\"");
    }
    const auto& fields = json.get_object();
    // The pairs point into `color` itself, so a channel that the object lacks keeps the value it
    // had.
    for (auto [name, channel] : {std::pair{"r", &color.r}, {"g", &color.g}, {"b", &color.b}, {"a", &color.a}}) {
        if (const value* field = fields.if_contains(name)) {
            Json::Read(*field, *channel, reader);
        }
    }
}

}  // namespace Engine
