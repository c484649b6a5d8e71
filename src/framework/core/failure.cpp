/*
 * Turns a caught exception into text for log lines, with readable class names.
 */
#include "framework/core/failure.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

namespace tessaly {

Failure Failure::Current() {
    try {
        // Rethrowing regains the exception's type; with none being handled it would call
        // std::terminate.
        throw;
    } catch (const std::exception& error) {
        return {error.what(), FullTypeName(typeid(error))};
    } catch (...) {
        return {"unknown error", "unknown type"};
    }
}

std::string FullTypeName(const std::type_info& type) {
    // The demangled buffer comes from malloc, hence std::free; on failure it is null.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

}  // namespace tessaly
