#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tessaly {

struct RSAKey;

// The payload codec and the key pair of the login, as the client uses them.
// Every operation throws a std::exception for an input that it cannot take; no message quotes an input or a key.
class ICrypto {
public:
    virtual ~ICrypto() = default;

    [[nodiscard]] virtual std::string EncodeString(std::string_view input, std::string_view key) const = 0;
    [[nodiscard]] virtual std::string DecodeString(std::string_view input, std::string_view key) const = 0;
    // `key` is the XmlString of an RSAKey, and the cipher text is Base64.
    [[nodiscard]] virtual std::string RSAEncode(std::string_view input, std::string_view key) const = 0;
    [[nodiscard]] virtual std::string RSADecode(std::string_view input, std::string_view key) const = 0;
    // Made at the first call, and the same from then on.
    [[nodiscard]] virtual const RSAKey& GetRSAKey() = 0;
};

class Crypto final : public ICrypto {
public:
    Crypto();
    ~Crypto() override;

    [[nodiscard]] std::string EncodeString(std::string_view input, std::string_view key) const override;
    [[nodiscard]] std::string DecodeString(std::string_view input, std::string_view key) const override;
    [[nodiscard]] std::string RSAEncode(std::string_view input, std::string_view key) const override;
    [[nodiscard]] std::string RSADecode(std::string_view input, std::string_view key) const override;
    [[nodiscard]] const RSAKey& GetRSAKey() override;

private:
    std::unique_ptr<const RSAKey> keyPair;
};

}  // namespace tessaly
