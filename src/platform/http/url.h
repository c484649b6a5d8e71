#pragma once

#include <string>

namespace tessaly::http {

// Where a URL leads, read by the parser that also makes the connection. Both are false for a malformed URL.
struct Destination {
    bool secure = false;
    bool loopback = false;
};

[[nodiscard]] Destination DestinationOf(const std::string& url);

}  // namespace tessaly::http
