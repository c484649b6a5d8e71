/*
 * Converts an RSA key between its XML form and the Base64 of its DER forms, and encrypts or
 * decrypts with a key given as XML. Every path goes through an RsaKey that ToXml and FromXml write
 * and read by the same table, so the two directions agree on the element names. The one piece of
 * state is the pair that GenerateRSAKey keeps.
 */
#include "protocol/rsa_crypto.h"

#include <fmt/core.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "platform/crypto/crypto.h"

namespace tessaly {
namespace {

using crypto::Base64Decode;
using crypto::Base64Encode;
using crypto::RsaKey;

constexpr int kKeyBits = 1024;  // The size that the game server expects.

// ToXml writes the elements in this order. FromXml looks each one up by name, so it accepts them
// in any order.
constexpr std::pair<std::string_view, std::string RsaKey::*> kElements[] = {{"Modulus", &RsaKey::modulus},
                                                                            {"Exponent", &RsaKey::exponent},
                                                                            {"P", &RsaKey::p},
                                                                            {"Q", &RsaKey::q},
                                                                            {"DP", &RsaKey::dp},
                                                                            {"DQ", &RsaKey::dq},
                                                                            {"InverseQ", &RsaKey::inverseQ},
                                                                            {"D", &RsaKey::d}};

std::string ToXml(const RsaKey& key) {
    std::string elements;
    for (const auto& [name, member] : kElements) {
        // An empty part is left out, so a key with only a modulus and an exponent gives an XML of
        // two elements.
        if (!(key.*member).empty()) elements += fmt::format("<{0}>{1}</{0}>", name, Base64Encode(key.*member));
    }
    return "<RSAKeyValue>" + elements + "</RSAKeyValue>";
}

RsaKey FromXml(std::string_view xml) {
    RsaKey key;
    for (const auto& [name, member] : kElements) {
        // The brackets belong to the search: without them "D" would also match inside `<DP>`, and
        // "Q" inside `<DQ>`.
        const std::string tag = fmt::format("<{}>", name);
        const std::size_t start = xml.find(tag);
        // An absent element leaves its member empty and raises no error at this point.
        if (start == std::string_view::npos) continue;
        const std::string_view rest = xml.substr(start + tag.size());
        key.*member = Base64Decode(rest.substr(0, rest.find('<')));
    }
    return key;
}

}  // namespace

const RSAKey& RSACrypto::GenerateRSAKey() {
    // A static local is initialised once even when threads race. If making the pair throws, the
    // next call tries again.
    static const RSAKey kPair = [] {
        const std::string xml = ToXml(RsaKey::Generate(kKeyBits));
        return RSAKey{RSAkeyConvert::RSAPublicKeyXml2Der(xml), RSAkeyConvert::RSAPrivateKeyXml2Der(xml), xml};
    }();
    return kPair;
}

// PKCS#1 v1.5 needs 11 bytes of padding in a block, so a 1024-bit key takes at most 128 - 11 = 117
// bytes. The input is not split here.
std::string RSACrypto::RSAEncrypt(std::string_view input, std::string_view key) {
    return Base64Encode(FromXml(key).Encrypt(input));
}

std::string RSACrypto::RSADecrypt(std::string_view input, std::string_view key) {
    return FromXml(key).Decrypt(Base64Decode(input));
}

std::string RSAkeyConvert::RSAPublicKeyXml2Der(std::string_view xml) {
    return Base64Encode(FromXml(xml).PublicDer());
}

std::string RSAkeyConvert::RSAPrivateKeyXml2Der(std::string_view xml) {
    return Base64Encode(FromXml(xml).PrivateDer());
}

std::string RSAkeyConvert::RSAPublicKeyDer2Xml(std::string_view der) {
    return ToXml(RsaKey::FromPublicDer(Base64Decode(der)));
}

std::string RSAkeyConvert::RSAPrivateKeyDer2Xml(std::string_view der) {
    return ToXml(RsaKey::FromPrivateDer(Base64Decode(der)));
}

}  // namespace tessaly
