#include "framework/persistence/encryptor.h"

#include <string>
#include <string_view>

#include "framework/core/app_static.h"
#include "platform/crypto/crypto.h"

namespace tessaly {

std::string IEncryptor::EncryptToString(std::string_view text) const {
    return Encrypt(text, Form::Text);
}

std::string IEncryptor::EncryptToString(ByteView bytes) const {
    return EncryptToString(AsText(bytes));
}

ByteArray IEncryptor::EncryptToByte(std::string_view text) const {
    return ToByteArray(Encrypt(text, Form::Bytes));
}

ByteArray IEncryptor::EncryptToByte(ByteView bytes) const {
    return EncryptToByte(AsText(bytes));
}

std::string IEncryptor::DecryptToString(std::string_view base64String) const {
    return Decrypt(base64String, Form::Text);
}

std::string IEncryptor::DecryptToString(ByteView bytes) const {
    return Decrypt(AsText(bytes), Form::Bytes);
}

ByteArray IEncryptor::DecryptToByte(std::string_view base64String) const {
    return ToByteArray(DecryptToString(base64String));
}

ByteArray IEncryptor::DecryptToByte(ByteView bytes) const {
    return ToByteArray(DecryptToString(bytes));
}

const Base64Encryptor& Base64Encryptor::Default() {
    static const Base64Encryptor kStateless;
    return kStateless;
}

std::string Base64Encryptor::Encrypt(std::string_view plain, Form /*form*/) const {
    return crypto::Base64Encode(plain);
}

std::string Base64Encryptor::Decrypt(std::string_view encrypted, Form /*form*/) const {
    return crypto::Base64Decode(encrypted);
}

const AESEncryptor& AESEncryptor::Default() {
    return AppStatic<AESEncryptor>::Get();
}

std::string AESEncryptor::Encrypt(std::string_view plain, Form form) const {
    return form == Form::Text ? crypto::Base64Encode(aes.Encrypt(plain)) : aes.Encrypt(plain);
}

std::string AESEncryptor::Decrypt(std::string_view encrypted, Form form) const {
    return form == Form::Text ? aes.Decrypt(crypto::Base64Decode(encrypted)) : aes.Decrypt(encrypted);
}

}  // namespace tessaly
