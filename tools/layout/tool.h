#pragma once

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace tessaly::layout_tools {

// The exit status of a build step. What it throws is printed the way a compiler prints an error.
inline int RunTool(void (*run)(const std::vector<std::string>&), const std::vector<std::string>& arguments) {
    try {
        run(arguments);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace tessaly::layout_tools
