/*
 * Holds the text codecs to fixed expected texts, to round trips and to refusals of bad input. The
 * scrambled form is itself packed by LZString: DecodeString unpacks a text first and then reads it
 * with the key, which lets a test build damaged scrambled texts by hand with
 * CompressToEncodedURIComponent. The last test seals a key with the public half of an RSA pair and
 * opens it with the private half.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "platform/base/random.h"
#include "platform/base/text.h"
#include "platform/crypto/crypto.h"
#include "protocol/codec_error.h"
#include "protocol/crypto.h"
#include "protocol/edcode_string.h"
#include "protocol/lz_string.h"
#include "protocol/rsa_crypto.h"
#include "support/log_capture.h"

namespace tessaly {
namespace {

constexpr const char* kKey = "QWERTYUIOPASDFGHJKLZXCVBNM0123456789";
// Both keys hold the same 36 characters, A to Z and 0 to 9, so only their order tells them apart.
constexpr const char* kOtherKey = "7K2M9XA4TB0ZC5RD1YE8WF3VG6UHSJQLPNOI";

// The expected texts of the next two tests come from a separately written encoder.
TEST(Compression, AgreesWithAnotherEncoder) {
    const struct {
        const char *text, *compressed;
    } cases[] = {{"A", "IJA"},
                 {"ab", "IYIyA"},
                 {"aaaaaaaaaaaaaaaaaaaa", "IY1-kA"},
                 {R"({"error":0})", "N4IgpgThD2EgXABgL5A"},
                 {"宝石💎 (x)", "rnamf3S8G4cTsAQBQB4Eog"}};
    // LZString works on UTF-16 units, so the UTF-8 texts are converted on the way in and out. The
    // gem lies outside the basic plane and takes two units.
    for (const auto& [text, compressed] : cases) {
        EXPECT_EQ(LZString::CompressToEncodedURIComponent(ToUtf16(text)), compressed);
        EXPECT_EQ(ToUtf8(LZString::DecompressFromEncodedURIComponent(compressed)), text);
    }
}

TEST(Scrambling, AgreesWithAnotherEncoder) {
    const struct {
        const char *key, *text, *scrambled;
    } cases[] = {{kKey, "A", "O4ZiA"},
                 {kKey, "ab", "KYBmFkg"},
                 {kKey,
                  R"({"type":3,"openId":"dev-1","gameId":7,"marketingPlatform":"开发者电脑","timeStramp":17000000000)"
                  "00}",
                  "I4DgTg8mBiYCoFMDMoDuA1VAJVFRgCV5kwBRBAdQQCY11QaSBBVABVWjTxAQFYEAsmCpJKNOqgBaufFSEBVBAE4SEB"
                  "AHYyfBFACKgyAgAshMPOF1QugDIBGABq6AUvYq6BTaLoBCATQDS7v4oIDLgapoiCADKkGYGFPAS0FKoACLpmRnZWbl"
                  "pYP5gWEA"},
                 {kKey, "宝石💎 (x)", "IoIQcgnAogDArAGQI4DYDuAVATgETQTWAQCUBpIA"},
                 {kOtherKey, "aaaaaaaaaaaaaaaaaaaa", "OzBMDYQrLXrjJiULfDz1fEA"},
                 {kOtherKey, R"({"error":0})", "OwjyIJgKQWwQXjAsvExQGsDMGDCMBNGAESA"},
                 {kOtherKey, "宝石💎 (x)", "OwNQ4gkgTAqgMgUWMgCgawJwFsDCaAawCAsgJpA"}};
    for (const auto& [key, text, scrambled] : cases) {
        EXPECT_EQ(EDcodeString::EncodeString(text, key), scrambled);
        EXPECT_EQ(EDcodeString::DecodeString(scrambled, key), text);
    }
}

TEST(Compression, RoundTripsInEverySpelling) {
    using namespace LZString;
    // A fixed seed gives the same texts on every run, so a failure can be repeated.
    Random random(1);
    // The sizes run 0, 7, 14 up to 294, so the empty text is covered too.
    for (int size = 0; size < 300; size += 7) {
        std::u16string text;
        while (std::ssize(text) < size) text += u"aab宝\xffff"[random.Range(0, 6)];
        EXPECT_EQ(Decompress(Compress(text)), text);
        EXPECT_EQ(DecompressFromBase64(CompressToBase64(text)), text);
        EXPECT_EQ(DecompressFromUTF16(CompressToUTF16(text)), text);
        EXPECT_EQ(DecompressFromUint8Array(CompressToUint8Array(text)), text);
    }
}

// Packing has no such limit, only unpacking: a text one unit over kMaxTextSize packs without
// complaint and must be refused on the way back.
TEST(Compression, RefusesASmallStreamThatWouldFillTheMemory) {
    const auto bomb = LZString::CompressToEncodedURIComponent(std::u16string(LZString::kMaxTextSize + 1, u'a'));
    ASSERT_LT(bomb.size(), 10000U);
    EXPECT_THROW((void)LZString::DecompressFromEncodedURIComponent(bomb), CodecError);
}

TEST(Scrambling, RefusesDamagedTextsAndPassesOverStrayDigits) {
    const auto packed = LZString::CompressToEncodedURIComponent;
    // The first two are damaged forms of KYBmFkg, the scrambled "ab" above: one has a character
    // changed, the other is cut short. The packed ones unpack well, so the refusal comes from
    // their content, such as the "!" that is in no key.
    const std::string cases[] = {"KYB+Fkg", "KYBm", "{}", packed(u""), packed(u"QQ!Q"), packed(u"WUNQ")};
    for (const auto& text : cases) EXPECT_THROW((void)EDcodeString::DecodeString(text, kKey), CodecError) << text;
    // The small w is not in the key, yet the text still reads as "A".
    EXPECT_EQ(EDcodeString::DecodeString(packed(u"w3QQQ"), kKey), "A");
}

TEST(Scrambling, LeavesTheTextAloneWithoutAKey) {
    const LogCapture log;
    EXPECT_EQ(EDcodeString::EncodeString("{}", ""), "{}");
    EXPECT_EQ(EDcodeString::DecodeString("{}", ""), "{}");
    EXPECT_EQ(log.Errors().size(), 2U);
}

TEST(LoginKey, ReachesOnlyTheHolderOfThePrivateKey) {
    using namespace RSAkeyConvert;
    const Crypto codec;
    const RSAKey& pair = codec.GetRSAKey();
    const std::string publicXml = RSAPublicKeyDer2Xml(pair.PublicKey);
    const std::string sealed = codec.RSAEncode(kKey, publicXml);

    // An RSA block is as long as its modulus, so 128 bytes mean a 1024-bit key.
    EXPECT_EQ(crypto::Base64Decode(sealed).size(), 128U);
    EXPECT_EQ(codec.RSADecode(sealed, pair.XmlString), kKey);
    EXPECT_EQ(RSAPrivateKeyDer2Xml(pair.PrivateKey), pair.XmlString);
    // The public XML has no private exponent, so it can seal but not open.
    EXPECT_THROW((void)codec.RSADecode(sealed, publicXml), crypto::Error);
    EXPECT_THROW((void)codec.RSADecode("no base64!", pair.XmlString), crypto::Error);
    EXPECT_THROW((void)RSAPublicKeyDer2Xml("AAAA"), crypto::Error);
}

}  // namespace
}  // namespace tessaly
