#include "platform/engine/shared_library.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace tessaly::engine {
namespace {

void Check(bool succeeded) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), "cannot hold a library in memory");
}

void FillAndSeal(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        Check(written > 0);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    Check(fcntl(file, F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL) == 0);
}

// The file stays open after a success. The dynamic linker knows a library by its path, so it would answer this one
// again for the next file that got the same descriptor.
void* Open(std::string_view bytes) {
    const int file = memfd_create("module", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    Check(file >= 0);
    try {
        FillAndSeal(file, bytes);
        void* library = dlopen(("/proc/self/fd/" + std::to_string(file)).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) throw std::runtime_error(dlerror());
        return library;
    } catch (...) {
        close(file);
        throw;
    }
}

}  // namespace

void* LoadSharedLibrary(std::string_view bytes, const std::string& symbol) {
    void* address = dlsym(Open(bytes), symbol.c_str());
    if (address == nullptr) throw std::runtime_error("the library does not export " + symbol);
    return address;
}

}  // namespace tessaly::engine
