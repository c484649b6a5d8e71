// The game under faults: see docs/soak.md.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <exception>

#include "app/options.h"
#include "soak/runs.h"

namespace {

// A fixed day, so that a seed repeats its run on any other.
std::int64_t FixedNoonMs() {
    constexpr std::int64_t kMsPerSecond = 1000;
    // Months count from 0 and years from 1900, and -1 leaves daylight saving to mktime. The noon
    // is local, so the result depends on the time zone.
    std::tm noon{.tm_hour = 12, .tm_mday = 14, .tm_mon = 4, .tm_year = 125, .tm_isdst = -1};
    return std::mktime(&noon) * kMsPerSecond;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tessaly::soak;
    // The seed has a value from the start, as the runs read it without asking whether it is set.
    tessaly::AppOptions options{.engine = {.seed = 1, .startUnixMs = FixedNoonMs()}};
    int first = 1;
    int last = 1;
    int count = 1;

    CLI::App command("Plays the game under faults. scripts/soak runs it.");
    // Fallthrough is set before the subcommands are added, since they inherit it. It lets the seed
    // and the data folder follow the subcommand, as they do when the kills run starts its victim.
    command.require_subcommand(1)->fallthrough();
    command.add_option("--seed", options.engine.seed, "The seed of the game, the player and the faults");
    command.add_option("--data-dir", options.engine.dataDir, "A new folder for the saves")->required();

    CLI::App* levels = command.add_subcommand("levels", "Wins levels over a faulty network");
    levels->add_option("first", first)->check(CLI::PositiveNumber)->required();
    levels->add_option("last", last)->check(CLI::PositiveNumber)->required();
    // The callbacks run within the parse, once the values are stored, hence the captures by
    // reference.
    levels->callback([&] { PlayLevels(options, first, last); });

    CLI::App* kills = command.add_subcommand("kills", "Kills the game at random moments");
    kills->add_option("count", count)->check(CLI::PositiveNumber)->required();
    kills->callback([&] { Kill(options, count); });

    // The empty group keeps this one out of the help.
    CLI::App* victim = command.add_subcommand("victim")->group("");
    victim->add_option("level", first)->required();
    victim->callback([&] { BeKilled(options, first); });

    command.add_subcommand("window", "Plays one level in real time, and quits")->callback([&] {
        PlayInWindow(options);
    });

    try {
        // On a bad command line the macro itself returns from main with the exit code of CLI11.
        // What a run throws passes through it to the handler below.
        CLI11_PARSE(command, argc, argv);
        return EXIT_SUCCESS;
    } catch (const std::exception& fault) {
        fmt::print(stderr, "FAILED: {}\n", fault.what());
        return EXIT_FAILURE;
    }
}
