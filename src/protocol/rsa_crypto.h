#pragma once

#include <string>
#include <string_view>

// The key pair with which the client receives its login key. Everything here throws crypto::Error for a bad key or
// text.
namespace tessaly {

struct RSAKey {
    std::string PublicKey;   // Base64 of the DER SubjectPublicKeyInfo.
    std::string PrivateKey;  // Base64 of the DER PKCS#8 PrivateKeyInfo.
    std::string XmlString;   // The whole private key as an <RSAKeyValue>.
};

namespace RSACrypto {

// Made on the first call and kept for the process.
[[nodiscard]] const RSAKey& GenerateRSAKey();

// PKCS#1 v1.5, with the key in its XML form and the cipher text as Base64.
[[nodiscard]] std::string RSAEncrypt(std::string_view input, std::string_view key);
[[nodiscard]] std::string RSADecrypt(std::string_view input, std::string_view key);

}  // namespace RSACrypto

// "Der" stands for the Base64 of the DER form.
namespace RSAkeyConvert {

[[nodiscard]] std::string RSAPublicKeyXml2Der(std::string_view xml);
[[nodiscard]] std::string RSAPrivateKeyXml2Der(std::string_view xml);
[[nodiscard]] std::string RSAPublicKeyDer2Xml(std::string_view der);
[[nodiscard]] std::string RSAPrivateKeyDer2Xml(std::string_view der);

}  // namespace RSAkeyConvert
}  // namespace tessaly
