/*
 * Fits OpenSSL's C interface to C++: Check turns a failure into an Error, Own ties a pointer to
 * its release function, and In and Out view strings as unsigned bytes.
 */
#pragma once

#include <openssl/err.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/crypto/crypto.h"

// Shared by this folder's sources only.
namespace tessaly::crypto {

inline void Check(bool succeeded, const char* failure) {
    if (succeeded) return;
    // OpenSSL queues errors for each thread, and a leftover could be mistaken for a later call's.
    ERR_clear_error();
    throw Error(failure);
}

template <class T>
using Handle = std::unique_ptr<T, void (*)(T*)>;

template <class T>
Handle<T> Own(T* object, void (*release)(T*), const char* failure = "out of memory") {
    Check(object != nullptr, failure);
    return {object, release};
}

inline const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

inline unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

}  // namespace tessaly::crypto
