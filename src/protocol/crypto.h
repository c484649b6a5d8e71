/*
 * Puts string coding, RSA and access to the RSA key behind virtual calls, so that callers can
 * depend on ICrypto instead of on the classes that do the work. Crypto keeps no state of its own
 * and passes each call on unchanged to EDcodeString or RSACrypto.
 */
#pragma once

#include <string>
#include <string_view>

#include "protocol/edcode_string.h"
#include "protocol/rsa_crypto.h"

namespace tessaly {

// The payload codec and the login key exchange behind one interface.
class ICrypto {
public:
    // Lets an implementation be deleted through a pointer to the interface.
    virtual ~ICrypto() = default;

    [[nodiscard]] virtual std::string EncodeString(std::string_view input, std::string_view key) const = 0;
    [[nodiscard]] virtual std::string DecodeString(std::string_view input, std::string_view key) const = 0;
    [[nodiscard]] virtual std::string RSAEncode(std::string_view input, std::string_view key) const = 0;
    [[nodiscard]] virtual std::string RSADecode(std::string_view input, std::string_view key) const = 0;
    // Answers a reference, so an implementation must keep the key alive beyond the call.
    [[nodiscard]] virtual const RSAKey& GetRSAKey() const = 0;
};

// Adds no checks or error handling: whatever the calls below throw reaches the caller.
class Crypto final : public ICrypto {
public:
    [[nodiscard]] std::string EncodeString(std::string_view input, std::string_view key) const override {
        return EDcodeString::EncodeString(input, key);
    }
    [[nodiscard]] std::string DecodeString(std::string_view input, std::string_view key) const override {
        return EDcodeString::DecodeString(input, key);
    }
    [[nodiscard]] std::string RSAEncode(std::string_view input, std::string_view key) const override {
        return RSACrypto::RSAEncrypt(input, key);
    }
    [[nodiscard]] std::string RSADecode(std::string_view input, std::string_view key) const override {
        return RSACrypto::RSADecrypt(input, key);
    }
    [[nodiscard]] const RSAKey& GetRSAKey() const override { return RSACrypto::GenerateRSAKey(); }
};

}  // namespace tessaly
