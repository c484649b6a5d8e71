#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

// The table with which a run ends: what was measured, against its target. A benchmark may be run several times, and the
// last figure of each name stands.
namespace tessaly::figures {

inline constexpr double kFrameSeconds = 1.0 / 60;

void Report(const std::string& name, const std::string& measured, const std::string& target, bool met);
// A figure that has no target.
void Note(const std::string& name, const std::string& measured);

void ReportNone(const std::string& name, std::size_t count);
void ReportRatio(const std::string& name, double seconds, double yardstickSeconds, double mostRatio);
void ReportFrameShare(const std::string& name, double seconds, double mostPercent);

void Print();

template <class Work>
double SecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The value that this share of the samples does not exceed. There must be one at least.
[[nodiscard]] double Quantile(std::vector<double> samples, double share);

}  // namespace tessaly::figures
