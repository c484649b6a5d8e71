#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/type_name.h"

namespace tessaly {

namespace port_detail {

bool Enter(std::string_view port);
void CountPlugs(std::string_view port, int change);
[[noreturn]] void UnpluggedOutOfTurn(std::string_view port);

}  // namespace port_detail

// The socket through which a lower floor reaches a higher one. The lower floor declares the interface and calls
// Port<Interface>::Get(); app/wiring.cpp, or a test, keeps a Plug alive.
template <class Interface>
class Port {
public:
    // Serves the port with `implementation` for as long as the plug lives. Plugs stack: the newest serves, and the
    // port returns to the one below when it goes. Undoing a plug that is not the newest ends the program with a log
    // line, since the port would be left serving an implementation that may be gone.
    class Plug {
    public:
        explicit Plug(Interface& implementation) : implementation(implementation), below(std::exchange(top, this)) {
            port_detail::CountPlugs(TypeName<Interface>(), 1);
        }
        ~Plug() {
            if (top != this) port_detail::UnpluggedOutOfTurn(TypeName<Interface>());
            top = below;
            port_detail::CountPlugs(TypeName<Interface>(), -1);
        }
        Plug(const Plug&) = delete;
        Plug& operator=(const Plug&) = delete;

    private:
        friend class Port;

        Interface& implementation;
        const Plug* below;
    };

    // Null when nothing is plugged in. Only for a port that its floor can do without.
    [[nodiscard]] static Interface* Find() {
        (void)entered;
        return top == nullptr ? nullptr : &top->implementation;
    }

    // Throws when nothing is plugged in.
    [[nodiscard]] static Interface& Get() {
        Interface* implementation = Find();
        if (implementation == nullptr)
            throw std::logic_error("nothing is plugged into " + std::string(TypeName<Interface>()));
        return *implementation;
    }

private:
    static inline const Plug* top = nullptr;
    // Lists the port among those in use before main, in every program that holds a call of its Find or Get.
    static inline const bool entered = port_detail::Enter(TypeName<Interface>());
};

// A port by its interface's name, and the number of plugs that serve it now.
struct PortUse {
    std::string name;
    int plugs = 0;
};

// Every port that a part of this program reaches through Find or Get, or plugs, by name.
[[nodiscard]] std::vector<PortUse> PortsInUse();

}  // namespace tessaly
