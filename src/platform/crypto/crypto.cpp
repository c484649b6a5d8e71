/*
 * Wraps OpenSSL's Base64, digests, random bytes and AES for data held in std::string. Where the
 * length of a result is known only afterwards, the string starts at an upper bound, the library
 * writes into it through Out, and it is then cut to the reported size. An Aes object sends both
 * directions through Run, under the same key and vector.
 */
#include "platform/crypto/crypto.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/types.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/crypto/openssl_handle.h"

namespace tessaly::crypto {
namespace {

constexpr std::size_t kAesKeySize = 32;
constexpr std::size_t kAesBlockSize = 16;

// Returns raw bytes, 16 for MD5 and 32 for SHA-256, cut from a buffer that fits the longest
// digest.
std::string Digest(std::string_view bytes, const EVP_MD* kind) {
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    Check(EVP_Digest(bytes.data(), bytes.size(), Out(digest), &size, kind, nullptr) == 1, "the digest failed");
    digest.resize(size);
    return digest;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    // Four digits for every three bytes begun, and one place for the zero that the library writes
    // at the end: 5 bytes need 9 places, and 8 remain.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string Base64Decode(std::string_view text) {
    constexpr const char* kFailure = "the text is not Base64";
    std::string compact(text);
    std::erase_if(compact, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The library reads "=" as zero bits wherever it stands, and drops a trailing "-".
    const std::size_t digits = std::min(compact.find('='), compact.size());
    const std::size_t padding = compact.size() - digits;
    // Only one or two "=" at the very end pass; "TQ=A" is refused.
    Check(padding <= 2 && compact.find_first_not_of('=', digits) == std::string::npos, kFailure);

    std::string bytes(compact.size(), '\0');
    const int size = EVP_DecodeBlock(Out(bytes), In(compact), static_cast<int>(compact.size()));
    // The library returns three bytes for every four characters, padding included. "TQ==" gives 3,
    // of which the two padding bytes are cut below, leaving 1.
    Check(size >= 0 && static_cast<std::size_t>(size) * 4 == compact.size() * 3, kFailure);
    bytes.resize(size - padding);
    return bytes;
}

std::string Hex(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return text;
}

std::string Md5(std::string_view bytes) {
    return Digest(bytes, EVP_md5());
}

std::string Sha256(std::string_view bytes) {
    return Digest(bytes, EVP_sha256());
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Check(RAND_bytes(Out(bytes), static_cast<int>(count)) == 1, "no random bytes are to be had");
    return bytes;
}

// Each object draws its own key, so only it or a copy of it can decrypt what it encrypted.
Aes::Aes() : key(RandomBytes(kAesKeySize)), iv(RandomBytes(kAesBlockSize)) {}

std::string Aes::Encrypt(std::string_view bytes) const {
    return Run(bytes, true);
}

std::string Aes::Decrypt(std::string_view bytes) const {
    return Run(bytes, false);
}

std::string Aes::Run(std::string_view bytes, bool encrypt) const {
    const auto context = Own(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one extra block is enough: 5 bytes become 16, and 16 become
    // 32.
    std::string result(bytes.size() + kAesBlockSize, '\0');
    int body = 0;
    int tail = 0;
    // The order is fixed: the final call writes the last block behind the `body` bytes, and when
    // decrypting it also checks the padding.
    Check(EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(iv), encrypt ? 1 : 0) == 1 &&
              EVP_CipherUpdate(context.get(), Out(result), &body, In(bytes), static_cast<int>(bytes.size())) == 1 &&
              EVP_CipherFinal_ex(context.get(), Out(result) + body, &tail) == 1,
          "the bytes were not encrypted with this key");
    result.resize(body + tail);
    return result;
}

}  // namespace tessaly::crypto
