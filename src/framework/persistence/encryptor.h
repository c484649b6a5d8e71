#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/crypto/crypto.h"

namespace tessaly {

using ByteArray = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// The platform layer holds bytes in strings; these two go between the forms.
[[nodiscard]] inline ByteArray ToByteArray(std::string_view bytes) {
    return {bytes.begin(), bytes.end()};
}
[[nodiscard]] inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Encodes data for storage. Decrypting what is malformed throws. Any thread may use an encryptor.
//
// Encrypted data comes as a Base64 text or as bytes, and each Decrypt takes back what an Encrypt gave in that form.
class IEncryptor {
public:
    virtual ~IEncryptor() = default;

    [[nodiscard]] std::string EncryptToString(std::string_view text) const;
    [[nodiscard]] std::string EncryptToString(ByteView bytes) const;
    [[nodiscard]] ByteArray EncryptToByte(std::string_view text) const;
    [[nodiscard]] ByteArray EncryptToByte(ByteView bytes) const;

    [[nodiscard]] std::string DecryptToString(std::string_view base64String) const;
    [[nodiscard]] std::string DecryptToString(ByteView bytes) const;
    [[nodiscard]] ByteArray DecryptToByte(std::string_view base64String) const;
    [[nodiscard]] ByteArray DecryptToByte(ByteView bytes) const;

protected:
    enum class Form { Text, Bytes };

    [[nodiscard]] virtual std::string Encrypt(std::string_view plain, Form form) const = 0;
    [[nodiscard]] virtual std::string Decrypt(std::string_view encrypted, Form form) const = 0;
};

// Plain Base64, which hides nothing. Its byte form is the bytes of its text.
class Base64Encryptor final : public IEncryptor {
public:
    [[nodiscard]] static const Base64Encryptor& Default();

private:
    [[nodiscard]] std::string Encrypt(std::string_view plain, Form form) const override;
    [[nodiscard]] std::string Decrypt(std::string_view encrypted, Form form) const override;
};

// AES-256 in CBC mode under a random key that never leaves the object, for values that should not lie in memory in
// the clear. No other instance can read what it encrypted. Its byte form is the raw cipher.
class AESEncryptor final : public IEncryptor {
public:
    // The shared one, until App::Reset. Main thread only.
    [[nodiscard]] static const AESEncryptor& Default();

private:
    [[nodiscard]] std::string Encrypt(std::string_view plain, Form form) const override;
    [[nodiscard]] std::string Decrypt(std::string_view encrypted, Form form) const override;

    crypto::Aes aes;
};

}  // namespace tessaly
