/*
 * Packs text with gzip and then Base64, and unpacks in the reverse order; both directions answer a
 * failure with an empty string, so a caller tests for emptiness instead of catching.
 */
#include "net/data/JsonCompressing.h"

#include "platform/Codec.h"
#include "platform/Log.h"

std::string JsonCompressing::Compressing(std::string_view inputStr) {
    if (inputStr.empty()) {
        return {};
    }
    try {
        return Platform::Codec::Base64Encode(Platform::Codec::GzipCompress(inputStr));
    } catch (const std::exception& error) {
        Platform::Log::Error("A record could not be compressed: {}", error.what());
        return {};
    }
}

std::string JsonCompressing::Decompressing(std::string_view inputStr) {
    if (inputStr.empty()) {
        return {};
    }
    const std::optional<std::string> packed = Platform::Codec::Base64Decode(inputStr);
    if (!packed) {
        return {};
    }
    return Platform::Codec::GzipDecompress(*packed, MAX_DECOMPRESSED_BYTES).value_or("");
}
