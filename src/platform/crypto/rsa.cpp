/*
 * Turns the byte strings of an RsaKey into OpenSSL keys and back. Generating a key and reading DER
 * end in Export, which copies the numbers out and frees the library's key; writing DER, encrypting
 * and decrypting begin with Import, which builds a fresh one. Both walk kNumbers, and Side decides
 * how much of that table applies. No library object outlives the call that made it.
 */
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/params.h>
#include <openssl/rsa.h>
#include <openssl/types.h>
#include <openssl/x509.h>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/crypto/crypto.h"
#include "platform/crypto/openssl_handle.h"

namespace tessaly::crypto {
namespace {

constexpr const char* kBadKey = "the RSA key is not valid";

struct Number {
    const char* name;
    std::string RsaKey::*member;
};

// The modulus and the exponent must stay first, because NumbersOf takes the first two entries for
// a public key.
constexpr Number kNumbers[] = {
    {OSSL_PKEY_PARAM_RSA_N, &RsaKey::modulus},
    {OSSL_PKEY_PARAM_RSA_E, &RsaKey::exponent},
    {OSSL_PKEY_PARAM_RSA_FACTOR1, &RsaKey::p},
    {OSSL_PKEY_PARAM_RSA_FACTOR2, &RsaKey::q},
    {OSSL_PKEY_PARAM_RSA_EXPONENT1, &RsaKey::dp},
    {OSSL_PKEY_PARAM_RSA_EXPONENT2, &RsaKey::dq},
    {OSSL_PKEY_PARAM_RSA_COEFFICIENT1, &RsaKey::inverseQ},
    {OSSL_PKEY_PARAM_RSA_D, &RsaKey::d},
};

enum class Side { Public, Private };

std::span<const Number> NumbersOf(Side side) {
    return {kNumbers, side == Side::Public ? 2 : std::size(kNumbers)};
}

// Takes the library's key over.
RsaKey Export(EVP_PKEY* source, Side side) {
    // Own throws on null, so this is also where a failed generation or unreadable DER is noticed;
    // the callers pass the library's answer on unchecked.
    const auto owned = Own(source, EVP_PKEY_free, kBadKey);
    RsaKey key;
    for (const auto& [name, member] : NumbersOf(side)) {
        // Starts as null so that Own below refuses a number the key does not yield.
        BIGNUM* found = nullptr;
        EVP_PKEY_get_bn_param(source, name, &found);
        const auto number = Own(found, BN_clear_free, kBadKey);
        (key.*member).resize(BN_num_bytes(found));
        // The size comes from the number itself, so there are no leading zeros: 65537 takes the
        // three bytes 01 00 01.
        BN_bn2bin(found, Out(key.*member));
    }
    return key;
}

Handle<EVP_PKEY> Import(const RsaKey& key, Side side) {
    const auto builder = Own(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
    // The builder refers to these numbers until OSSL_PARAM_BLD_to_param has run, so they have to
    // be kept until then.
    std::vector<Handle<BIGNUM>> numbers;
    for (const auto& [name, member] : NumbersOf(side)) {
        const std::string& bytes = key.*member;
        // Stops a key that holds only its public numbers from being used as a private one.
        Check(!bytes.empty(), kBadKey);
        numbers.push_back(Own(BN_bin2bn(In(bytes), static_cast<int>(bytes.size()), nullptr), BN_clear_free));
        Check(OSSL_PARAM_BLD_push_BN(builder.get(), name, numbers.back().get()) == 1, kBadKey);
    }
    const auto parameters = Own(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
    const auto context = Own(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
    // Stays null if no key is made, which Own reports at the end.
    EVP_PKEY* made = nullptr;
    Check(EVP_PKEY_fromdata_init(context.get()) == 1, kBadKey);
    EVP_PKEY_fromdata(context.get(), &made, side == Side::Public ? EVP_PKEY_PUBLIC_KEY : EVP_PKEY_KEYPAIR,
                      parameters.get());
    return Own(made, EVP_PKEY_free, kBadKey);
}

template <class T>
std::string ToDer(const T* object, int (*encode)(const T*, unsigned char**)) {
    // The first call, without a buffer, only measures. The second writes and moves the pointer it
    // is given, hence the separate cursor.
    const int size = encode(object, nullptr);
    Check(size > 0, kBadKey);
    std::string der(size, '\0');
    unsigned char* cursor = Out(der);
    encode(object, &cursor);
    return der;
}

// The public side encrypts and the private side decrypts.
std::string Apply(const RsaKey& key, Side side, std::string_view bytes) {
    const bool encrypt = side == Side::Public;
    const auto imported = Import(key, side);
    const auto context = Own(EVP_PKEY_CTX_new(imported.get(), nullptr), EVP_PKEY_CTX_free);
    // Holds the room available on the way in and the bytes written on the way out. With a 2048-bit
    // key both are 256 when encrypting, while a decrypted message is shorter by its padding, at
    // least 11 bytes.
    std::size_t size = EVP_PKEY_get_size(imported.get());
    std::string result(size, '\0');
    const auto begin = encrypt ? EVP_PKEY_encrypt_init : EVP_PKEY_decrypt_init;
    const auto run = encrypt ? EVP_PKEY_encrypt : EVP_PKEY_decrypt;
    Check(begin(context.get()) == 1 && EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) == 1 &&
              run(context.get(), Out(result), &size, In(bytes), bytes.size()) == 1,
          "the bytes are no block for this RSA key");
    result.resize(size);
    return result;
}

}  // namespace

RsaKey RsaKey::Generate(int bits) {
    return Export(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<std::size_t>(bits)), Side::Private);
}

RsaKey RsaKey::FromPublicDer(std::string_view der) {
    // The library advances the pointer it reads from, so it gets a local one.
    const unsigned char* cursor = In(der);
    return Export(d2i_PUBKEY(nullptr, &cursor, static_cast<long>(der.size())), Side::Public);
}

RsaKey RsaKey::FromPrivateDer(std::string_view der) {
    const unsigned char* cursor = In(der);
    // This call detects the encoding itself, so a bare PKCS#1 key loads as well as PKCS#8.
    return Export(d2i_AutoPrivateKey(nullptr, &cursor, static_cast<long>(der.size())), Side::Private);
}

std::string RsaKey::PublicDer() const {
    // The temporary key lives until the end of the statement, long enough for ToDer.
    return ToDer(Import(*this, Side::Public).get(), i2d_PUBKEY);
}

std::string RsaKey::PrivateDer() const {
    const auto info = Own(EVP_PKEY2PKCS8(Import(*this, Side::Private).get()), PKCS8_PRIV_KEY_INFO_free, kBadKey);
    return ToDer(info.get(), i2d_PKCS8_PRIV_KEY_INFO);
}

std::string RsaKey::Encrypt(std::string_view bytes) const {
    return Apply(*this, Side::Public, bytes);
}

std::string RsaKey::Decrypt(std::string_view bytes) const {
    return Apply(*this, Side::Private, bytes);
}

}  // namespace tessaly::crypto
