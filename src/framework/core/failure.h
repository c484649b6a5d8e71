#pragma once

#include <string>
#include <typeinfo>

namespace tessaly {

// What a log line tells of a caught exception.
struct Failure {
    std::string message;
    // An exception carries no stack, so its class stands in for the trace.
    std::string trace;

    // Of the exception being handled, whatever its type. Only inside a catch block.
    [[nodiscard]] static Failure Current();
};

// With its namespaces: "tessaly::EventManager".
[[nodiscard]] std::string FullTypeName(const std::type_info& type);

}  // namespace tessaly
