#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/base/type_name.h"

namespace tessaly {

// The socket through which a lower floor reaches a higher one. The lower floor declares the interface and calls
// Port<Interface>::Get(); app/wiring.cpp, or a test, keeps a Plug alive.
template <class Interface>
class Port {
public:
    // Serves the port with `implementation` for as long as the plug lives.
    class Plug {
    public:
        explicit Plug(Interface& implementation) : previous(std::exchange(current, &implementation)) {}
        ~Plug() { current = previous; }
        Plug(const Plug&) = delete;
        Plug& operator=(const Plug&) = delete;

    private:
        Interface* previous;
    };

    // Null when nothing is plugged in. Only for a port that its floor can do without.
    [[nodiscard]] static Interface* Find() { return current; }

    // Throws when nothing is plugged in.
    [[nodiscard]] static Interface& Get() {
        if (current == nullptr) throw std::logic_error("nothing is plugged into " + std::string(TypeName<Interface>()));
        return *current;
    }

private:
    static inline Interface* current = nullptr;
};

}  // namespace tessaly
