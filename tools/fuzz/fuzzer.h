#pragma once

#include <string_view>

namespace tessaly::fuzz {

// Each fuzzer defines this. A crash, a hang, a leak, an exception that gets out or a failed `Expect` is a finding.
void Try(std::string_view input);

// Aborts, naming the promise, unless it holds.
void Expect(bool holds, std::string_view promise);

}  // namespace tessaly::fuzz
