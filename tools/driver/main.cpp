// The game under a script's control: see docs/driver.md.

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/options.h"
#include "driver/commands.h"
#include "driver/game_driver.h"

int main(int argc, char** argv) {
    tessaly::AppOptions options;
    CLI::App command("Runs the game off-screen on a stepped clock. Reads commands from stdin, answers in JSON.");
    tessaly::AddGameOptions(command, options);
    command.add_option("--seed", options.engine.seed, "The seed of all randomness")->type_name("N");
    // On bad arguments or a request for help this macro returns from main with CLI11's own exit
    // code, before a game is made.
    CLI11_PARSE(command, argc, argv);
    try {
        tessaly::driver::GameDriver driver(options);
        tessaly::driver::Serve(driver, std::cin, std::cout);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Errors go to stderr, as stdout carries the answers that a script reads.
        std::cerr << "tessaly-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
