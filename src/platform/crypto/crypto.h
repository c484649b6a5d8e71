#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

// Base64, digests, AES and RSA. Bytes are held in std::string. Every failure throws crypto::Error.
namespace tessaly::crypto {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The standard alphabet, padded. Decoding passes over white space.
[[nodiscard]] std::string Base64Encode(std::string_view bytes);
[[nodiscard]] std::string Base64Decode(std::string_view text);

// In lower case.
[[nodiscard]] std::string Hex(std::string_view bytes);

[[nodiscard]] std::string Md5(std::string_view bytes);
[[nodiscard]] std::string Sha256(std::string_view bytes);

// Fit for secrets.
[[nodiscard]] std::string RandomBytes(std::size_t count);

// AES-256 in CBC mode with PKCS#7 padding, under a key and a vector that are drawn at construction and never shown.
class Aes {
public:
    Aes();

    [[nodiscard]] std::string Encrypt(std::string_view bytes) const;
    [[nodiscard]] std::string Decrypt(std::string_view bytes) const;

private:
    [[nodiscard]] std::string Run(std::string_view bytes, bool encrypt) const;

    std::string key;
    std::string iv;
};

// An RSA key as its unsigned big-endian numbers. A public key has only the first two.
struct RsaKey {
    std::string modulus, exponent, p, q, dp, dq, inverseQ, d;

    [[nodiscard]] static RsaKey Generate(int bits);

    // DER: SubjectPublicKeyInfo for the public key, PKCS#8 for the private one.
    [[nodiscard]] static RsaKey FromPublicDer(std::string_view der);
    [[nodiscard]] static RsaKey FromPrivateDer(std::string_view der);
    [[nodiscard]] std::string PublicDer() const;
    [[nodiscard]] std::string PrivateDer() const;

    // One block with PKCS#1 v1.5 padding.
    [[nodiscard]] std::string Encrypt(std::string_view bytes) const;
    [[nodiscard]] std::string Decrypt(std::string_view bytes) const;
};

}  // namespace tessaly::crypto
