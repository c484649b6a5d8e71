#pragma once

#include <stdexcept>
#include <string>

#include "app/options.h"

// The runs of tessaly-soak. Each prints what it did to stdout, and throws std::runtime_error for a fault that it finds.
namespace tessaly::soak {

// Wins every level from `first` to `last` over a faulty network, and keeps comparing the balances with the server's.
void PlayLevels(AppOptions options, int first, int last);

// Starts this program as `BeKilled` again and again on one data folder, and kills it `count` times.
void Kill(const AppOptions& options, int count);
// Plays and saves until it is killed or its input ends, and reports to the killer.
void BeKilled(const AppOptions& options, int level);

// Plays the first level in a window and in real time, with nothing that keeps the threads in step, and quits.
void PlayInWindow(AppOptions options);

inline void Check(bool holds, const std::string& fault) {
    if (!holds) throw std::runtime_error(fault);
}

}  // namespace tessaly::soak
