#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The compressed form of a record's JSON text on the wire: its UTF-8 bytes as one gzip stream, written in standard
/// Base64 with padding and without line breaks.
class JsonCompressing {
public:
    /// A record's text grows to no more than this when unpacked; a larger one is refused, so that a small hostile
    /// message cannot fill the memory.
    static constexpr size_t MAX_DECOMPRESSED_BYTES = 8 * 1024 * 1024;

    /// "" for an empty text and on any failure.
    static std::string Compressing(std::string_view inputStr);
    /// "" for an empty text, for text that is not Base64 of a whole gzip stream, and for one that would unpack to more
    /// than `MAX_DECOMPRESSED_BYTES`.
    static std::string Decompressing(std::string_view inputStr);
};
