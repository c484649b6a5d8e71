/*
 * Checks Base64, the MD5 and SHA-256 digests and Aes against known values, round trips and
 * malformed input.
 */
#include "platform/crypto/crypto.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaly::crypto {
namespace {

TEST(Base64, RoundTripsEveryPadding) {
    const struct {
        std::string bytes, text;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string("\0\xff\0", 3), "AP8A"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64Encode(bytes), text);
        // The decoder has to pass over a line end, though it is strict about the rest.
        EXPECT_EQ(Base64Decode(text + "\n"), bytes);
    }
}

TEST(Base64, RefusesWhatIsNotBase64) {
    // Covers missing, excessive and early padding as well as characters outside the alphabet.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9v----", "Zm9!", "=", "宝石宝石"}) {
        EXPECT_THROW((void)Base64Decode(text), Error) << text;
    }
}

TEST(Digests, MatchThePublishedVectors) {
    EXPECT_EQ(Hex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Hex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Aes, ReadsItsOwnBlocksAndEachKeyDiffers) {
    const Aes aes;
    EXPECT_EQ(aes.Decrypt(aes.Encrypt("a text that is longer than a block")), "a text that is longer than a block");
    // Even an empty text fills a whole block.
    EXPECT_EQ(aes.Encrypt("").size(), 16U);
    // Two default-made objects must encrypt the same text differently.
    EXPECT_NE(aes.Encrypt("secret"), Aes().Encrypt("secret"));
    EXPECT_THROW((void)aes.Decrypt("short"), Error);
}

}  // namespace
}  // namespace tessaly::crypto
