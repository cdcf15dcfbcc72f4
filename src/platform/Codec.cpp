/*
 * Wraps zlib and OpenSSL for the game's saves and messages: gzip, Base64, digests, GUIDs and URL
 * escapes. The digest functions share Digest for the raw bytes and ToHex for the text, which
 * HmacSha256Hex and NewGuid use as well. Input that cannot be decoded comes back as an empty
 * optional, while a failure of the library when encoding, hashing or drawing random bytes is
 * mostly thrown as a runtime_error. The functions keep no state between calls.
 */
#include "platform/Codec.h"

#include "platform/Log.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <zlib.h>

#include <array>
#include <stdexcept>

namespace Platform::Codec {
namespace {

constexpr int GZIP_WINDOW_BITS = 15 + 16;  // the largest window, with a gzip header instead of a zlib one
constexpr int MEMORY_LEVEL = 8;
constexpr size_t INFLATE_CHUNK = 64 * 1024;
constexpr std::string_view BASE64_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view HEX_DIGITS = "0123456789abcdef";
constexpr std::string_view UPPER_HEX_DIGITS = "0123456789ABCDEF";

// The worker threads are never joined, so a digest may still run while the process exits. OpenSSL would free its
// tables at exit and such a digest would crash; told so before anything else starts it, it leaves them be.
[[maybe_unused]] const bool keptAtExit = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr) == 1;

std::vector<std::uint8_t> Digest(const EVP_MD* kind, std::string_view data) {
    // Room for the largest digest OpenSSL has; the real size cuts it down afterwards, to 20 bytes
    // for SHA-1 and 16 for MD5.
    std::vector<std::uint8_t> digest(EVP_MAX_MD_SIZE);
    unsigned size = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &size, kind, nullptr) != 1) {
        throw std::runtime_error("The digest failed");
    }
    digest.resize(size);
    return digest;
}

// zlib wants unsigned bytes, and its input pointer is not const; the callers cast that away
// because zlib does not write to its input.
const Bytef* ZlibInput(std::string_view data) {
    return reinterpret_cast<const Bytef*>(data.data());
}

}  // namespace

std::string GzipCompress(std::string_view data) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::runtime_error("Cannot start compressing");
    }
    // deflateBound needs the initialised stream, since the bound depends on its settings and
    // header. A buffer of that size lets the single deflate call below finish the whole stream, so
    // no loop is needed.
    std::string output(deflateBound(&stream, data.size()), '\0');
    stream.next_in = const_cast<Bytef*>(ZlibInput(data));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    const int result = deflate(&stream, Z_FINISH);
    // The count is read, and the stream released, before the result is judged, so that the throw
    // does not leak zlib's memory.
    output.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) {
        throw std::runtime_error("Compressing failed");
    }
    return output;
}

std::optional<std::string> GzipDecompress(std::string_view data, size_t limit) {
    z_stream stream{};
    if (inflateInit2(&stream, GZIP_WINDOW_BITS) != Z_OK) {
        return std::nullopt;
    }
    stream.next_in = const_cast<Bytef*>(ZlibInput(data));
    stream.avail_in = static_cast<uInt>(data.size());
    std::string output;
    int result = Z_OK;
    // Inflates chunk by chunk until the stream ends, fails or outgrows the limit. With a limit of
    // 10 the first room is 11 bytes: a stream of 10 ends with 10 in the output and passes, while a
    // longer one fills all 11 and is refused below.
    while (result == Z_OK) {
        const size_t used = output.size();
        if (used > limit) {
            break;
        }
        // One byte past the limit tells a stream that reaches it from one that goes beyond.
        const size_t room = std::min(INFLATE_CHUNK, limit + 1 - used);
        output.resize(used + room);
        // Set anew in each round, because the resize may have moved the buffer.
        stream.next_out = reinterpret_cast<Bytef*>(output.data() + used);
        stream.avail_out = static_cast<uInt>(room);
        result = inflate(&stream, Z_NO_FLUSH);
        // Drops the part of the room that inflate left unused, so the size is again the count of
        // real bytes.
        output.resize(used + room - stream.avail_out);
        if (result == Z_BUF_ERROR && stream.avail_in == 0) {
            break;  // the input ended before the stream did
        }
    }
    inflateEnd(&stream);
    if (output.size() > limit) {
        Log::Warning("Refusing to decompress beyond {} bytes", limit);
        return std::nullopt;
    }
    // Catches damaged input as well as input that was cut short; what was inflated up to then is
    // discarded.
    if (result != Z_STREAM_END) {
        return std::nullopt;
    }
    return output;
}

std::string Base64Encode(std::string_view data) {
    // Four characters for each started group of three bytes: 4 bytes give 4 * (6 / 3) = 8. The
    // encoder also writes a closing zero, which falls on the string's own terminator.
    std::string text(4 * ((data.size() + 2) / 3), '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(data.data()),
                    static_cast<int>(data.size()));
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // Checked here because the block decoder skips blanks around the text. An '=' anywhere but in
    // the final padding is refused too.
    if (text.substr(0, text.size() - padding).find_first_not_of(BASE64_ALPHABET) != std::string_view::npos) {
        return std::nullopt;
    }
    std::string data(text.size() / 4 * 3, '\0');
    const int size =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(data.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (size < 0) {
        return std::nullopt;
    }
    // The block decoder counts padding as zero bytes.
    data.resize(static_cast<size_t>(size) - padding);
    return data;
}

std::string ToHex(const std::vector<std::uint8_t>& bytes) {
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        // High half first, so 0x2f becomes "2f".
        hex += HEX_DIGITS[byte >> 4];
        hex += HEX_DIGITS[byte & 0xf];
    }
    return hex;
}

std::vector<std::uint8_t> Sha1(std::string_view data) {
    return Digest(EVP_sha1(), data);
}

std::string Sha1Hex(std::string_view data) {
    return ToHex(Sha1(data));
}

std::vector<std::uint8_t> Md5(std::string_view data) {
    return Digest(EVP_md5(), data);
}

std::string Md5Hex(std::string_view data) {
    return ToHex(Md5(data));
}

std::string HmacSha256Hex(std::string_view key, std::string_view data) {
    std::vector<std::uint8_t> mac(EVP_MAX_MD_SIZE);
    unsigned size = 0;
    if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(data.data()), data.size(), mac.data(), &size) == nullptr) {
        throw std::runtime_error("The HMAC failed");
    }
    mac.resize(size);
    // SHA-256 gives 32 bytes, so the text has 64 digits.
    return ToHex(mac);
}

std::string NewGuid() {
    std::array<std::uint8_t, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("The random generator failed");
    }
    // Keeps the low four bits and sets the high ones, so 0xab becomes 0x4b. This byte supplies hex
    // digits 12 and 13, which open the third group.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
    // Fixes the top two bits to 10, so the fourth group starts with 8, 9, a or b.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // the RFC 4122 variant
    const std::string hex = ToHex({bytes.begin(), bytes.end()});
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        // A plain char may be negative, and shifting it would give a wrong index into the digits.
        // Text is escaped byte by byte: a blank becomes %20, and a two-byte UTF-8 letter becomes
        // two escapes.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += UPPER_HEX_DIGITS[byte >> 4];
            encoded += UPPER_HEX_DIGITS[byte & 0xf];
        }
    }
    return encoded;
}

}  // namespace Platform::Codec
