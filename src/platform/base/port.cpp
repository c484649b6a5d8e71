#include "platform/base/port.h"

#include <fmt/core.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"

namespace tessaly {
namespace {

struct Ports {
    std::mutex lock;
    std::map<std::string, int, std::less<>> plugs;
};

// Ports enter while the program or a module starts, in any order, and plugs may still go at its exit: the list is
// made on first use and never destroyed.
Ports& AllPorts() {
    static auto* ports = new Ports;
    return *ports;
}

int& PlugsOf(Ports& ports, std::string_view port) {
    const auto found = ports.plugs.find(port);
    return found != ports.plugs.end() ? found->second : ports.plugs.emplace(port, 0).first->second;
}

}  // namespace

namespace port_detail {

bool Enter(std::string_view port) {
    Ports& ports = AllPorts();
    const std::scoped_lock locked(ports.lock);
    PlugsOf(ports, port);
    return true;
}

void CountPlugs(std::string_view port, int change) {
    Ports& ports = AllPorts();
    const std::scoped_lock locked(ports.lock);
    PlugsOf(ports, port) += change;
}

void UnpluggedOutOfTurn(std::string_view port) {
    Log::Error(fmt::format("a plug of {} was undone while a newer one still served it", port));
    std::abort();
}

}  // namespace port_detail

std::vector<PortUse> PortsInUse() {
    Ports& ports = AllPorts();
    const std::scoped_lock locked(ports.lock);
    std::vector<PortUse> uses;
    uses.reserve(ports.plugs.size());
    for (const auto& [name, plugs] : ports.plugs) uses.push_back({name, plugs});
    return uses;
}

}  // namespace tessaly
