/*
 * Compares digests, Base64, gzip, GUIDs and URL escaping with known results and feeds the decoders
 * input they must refuse. Decoders report bad input through an empty optional, which keeps a
 * failure apart from a valid empty result. The tests share no state.
 */
#include "platform/Codec.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace Platform {
namespace {

TEST(Codec, DigestsMatchKnownVectors) {
    EXPECT_EQ(Codec::Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Codec::Sha1Hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(Codec::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Codec::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Codec::ToHex(Codec::Sha1("abc")), Codec::Sha1Hex("abc"));
    // The plain digest is 16 raw bytes, not the 32 hex digits of the Hex variant.
    EXPECT_EQ(Codec::Md5("abc").size(), 16u);
    // RFC 4231, test case 2.
    EXPECT_EQ(Codec::HmacSha256Hex("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Codec, Base64MatchesKnownVectorsAndRefusesBadText) {
    // The bytes ff fe fd yield slashes, which pins the standard alphabet rather than the URL one.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""}, {"M", "TQ=="}, {"Ma", "TWE="}, {"Man", "TWFu"}, {"\xff\xfe\xfd", "//79"}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [data, text] : cases) {
        EXPECT_EQ(Codec::Base64Encode(data), text);
        EXPECT_EQ(Codec::Base64Decode(text), data) << text;
    }
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    const std::string binary("\0\x01\x80zz\0", 6);
    EXPECT_EQ(Codec::Base64Decode(Codec::Base64Encode(binary)), binary);
    // Covers missing, misplaced and surplus padding, white space, a character of the URL alphabet
    // and data after the padding.
    for (const std::string_view bad : {"TWF", "TW=u", "T===", "====", "TWFu\n", " TWFu", "TW-u", "TWE=TWFu", "TQ"}) {
        EXPECT_FALSE(Codec::Base64Decode(bad)) << bad;
    }
}

TEST(Codec, GzipRoundTripsAndRefusesBrokenOrOversizedStreams) {
    std::string data;
    for (int i = 0; i < 20'000; ++i) {
        // The remainders repeat every 1000 steps, so the 57,800 digits pack well below half their
        // size.
        data += std::to_string(i * 7919 % 1000);
    }
    const std::string packed = Codec::GzipCompress(data);
    ASSERT_GE(packed.size(), 2u);
    EXPECT_EQ(static_cast<uint8_t>(packed[0]), 0x1f);
    EXPECT_EQ(static_cast<uint8_t>(packed[1]), 0x8b);
    EXPECT_LT(packed.size(), data.size() / 2);
    EXPECT_EQ(Codec::GzipDecompress(packed), data);
    EXPECT_EQ(Codec::GzipDecompress(Codec::GzipCompress("")), "");

    // The limit is inclusive: exactly the unpacked size passes, one byte less fails.
    EXPECT_EQ(Codec::GzipDecompress(packed, data.size()), data);
    EXPECT_FALSE(Codec::GzipDecompress(packed, data.size() - 1));
    // The limit counts unpacked bytes; ten million equal letters pack into far less than the
    // million allowed.
    EXPECT_FALSE(Codec::GzipDecompress(Codec::GzipCompress(std::string(10'000'000, 'z')), 1'000'000));
    // Without its last four bytes the stream lacks the length field that ends a gzip trailer.
    EXPECT_FALSE(Codec::GzipDecompress(packed.substr(0, packed.size() - 4)));
    EXPECT_FALSE(Codec::GzipDecompress("not gzip at all"));
    std::string corrupt = packed;
    corrupt[corrupt.size() / 2] ^= 0x55;
    EXPECT_FALSE(Codec::GzipDecompress(corrupt));
}

TEST(Codec, GuidsAreVersion4AndDistinct) {
    // The 4 marks the version, and one of 8, 9, a or b marks the variant.
    const std::regex shape("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string guid = Codec::NewGuid();
        EXPECT_TRUE(std::regex_match(guid, shape)) << guid;
        seen.insert(guid);
    }
    // A set drops duplicates, so a repeated GUID would make it smaller than 200.
    EXPECT_EQ(seen.size(), 200u);
}

TEST(Codec, UrlEncodingKeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(Codec::UrlEncode("AZaz09-._~"), "AZaz09-._~");
    EXPECT_EQ(Codec::UrlEncode("a b&c=d/e?f+g%"), "a%20b%26c%3Dd%2Fe%3Ff%2Bg%25");
    // Escaping works on bytes: this letter is two bytes in UTF-8 and becomes two escapes.
    EXPECT_EQ(Codec::UrlEncode("é"), "%C3%A9");
    EXPECT_EQ(Codec::UrlEncode(std::string_view("\0", 1)), "%00");
}

}  // namespace
}  // namespace Platform
