#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

using ByteArray = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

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
    AESEncryptor();

    // The shared one, until App::Reset. Main thread only.
    [[nodiscard]] static const AESEncryptor& Default();

private:
    [[nodiscard]] std::string Encrypt(std::string_view plain, Form form) const override;
    [[nodiscard]] std::string Decrypt(std::string_view encrypted, Form form) const override;

    std::string key;
    std::string iv;
};

}  // namespace tessaly
