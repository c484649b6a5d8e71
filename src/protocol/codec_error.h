#pragma once

#include <stdexcept>

namespace tessaly {

// A text that cannot be decompressed or unscrambled.
class CodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tessaly
