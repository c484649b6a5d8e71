#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace tessaly::java {

// A String, boolean, int or float.
using Argument = std::variant<std::string_view, bool, std::int32_t, float>;
using Arguments = std::initializer_list<Argument>;

// Calls the static methods of a Java class, and waits for their results. The method is the one whose parameters have
// exactly the arguments' types. Main thread only.
//
// A call fails when there is no Connection, no such class or no such method, and when the method throws. The failure
// is logged, without the arguments.
class StaticClass {
public:
    // The name as Java writes it: "java.lang.Math".
    explicit StaticClass(std::string name) : name(std::move(name)) {}

    // For a void method. False when the call failed.
    bool Call(const std::string& method, Arguments arguments = {}) const;
    // Nothing for a null, and when the call failed.
    [[nodiscard]] std::optional<std::string> CallForText(const std::string& method, Arguments arguments = {}) const;
    // False when the call failed.
    [[nodiscard]] bool CallForFlag(const std::string& method, Arguments arguments = {}) const;

private:
    std::string name;
};

}  // namespace tessaly::java
