#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Encodings and digests for saves and network messages. A std::string_view or std::string here holds any bytes.
namespace Platform::Codec {

constexpr size_t DEFAULT_DECOMPRESSED_LIMIT = 64 * 1024 * 1024;

/// Gzip format, with its header and checksum.
std::string GzipCompress(std::string_view data);
/// Nothing for input that is no whole gzip stream, or that would grow beyond `limit` bytes.
std::optional<std::string> GzipDecompress(std::string_view data, size_t limit = DEFAULT_DECOMPRESSED_LIMIT);

/// The standard alphabet, with padding. Decoding accepts nothing else: no blanks, no missing padding.
std::string Base64Encode(std::string_view data);
std::optional<std::string> Base64Decode(std::string_view text);

/// Digests as lowercase hexadecimal, and as their raw bytes.
std::string Sha1Hex(std::string_view data);
std::vector<std::uint8_t> Sha1(std::string_view data);
std::string Md5Hex(std::string_view data);
std::vector<std::uint8_t> Md5(std::string_view data);
std::string HmacSha256Hex(std::string_view key, std::string_view data);

std::string ToHex(const std::vector<std::uint8_t>& bytes);

/// A random version 4 GUID, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", in lowercase, from a cryptographic generator.
std::string NewGuid();

/// Escapes a query's name or value: all but letters, digits and "-._~" become %XX.
std::string UrlEncode(std::string_view text);

}  // namespace Platform::Codec
