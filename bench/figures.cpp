/*
 * Keeps one table of rows for the whole process and prints it with a tally of the verdicts. The
 * reporting functions format their measurement and target and pass through Enter, which holds one
 * row for each name, in the order in which the names first came.
 */
#include "figures.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessaly::figures {
namespace {

constexpr std::string_view kMet = "met";
constexpr std::string_view kMissed = "missed";

struct Row {
    std::string name;
    std::string measured;
    std::string target;
    std::string_view verdict;
};

std::vector<Row>& Rows() {
    static std::vector<Row> rows;
    return rows;
}

void Enter(Row row) {
    // A known name has its row overwritten where it stands; a new one gets an empty row at the
    // end, which is then filled.
    const auto known = std::ranges::find(Rows(), row.name, &Row::name);
    (known == Rows().end() ? Rows().emplace_back() : *known) = std::move(row);
}

}  // namespace

void Report(const std::string& name, const std::string& measured, const std::string& target, bool met) {
    Enter({name, measured, target, met ? kMet : kMissed});
}

void Note(const std::string& name, const std::string& measured) {
    // The empty verdict matches neither tally in Print, so the row is shown but not counted.
    Enter({name, measured, "", ""});
}

void ReportNone(const std::string& name, std::size_t count) {
    Report(name, std::to_string(count), "none", count == 0);
}

void ReportRatio(const std::string& name, double seconds, double yardstickSeconds, double mostRatio) {
    // For example, 0.25 s against 0.125 s reads "2.00x (250.0 / 125.0 ms)" and meets a limit of 2,
    // since equality passes here, unlike in ReportFrameShare.
    const double ratio = seconds / yardstickSeconds;
    Report(name, fmt::format("{:.2f}x ({:.1f} / {:.1f} ms)", ratio, seconds * 1000, yardstickSeconds * 1000),
           fmt::format("at most {}x", mostRatio), ratio <= mostRatio);
}

void ReportFrameShare(const std::string& name, double seconds, double mostPercent) {
    const double percent = 100 * seconds / kFrameSeconds;
    Report(name, fmt::format("{:.3f}% of a frame ({:.1f} us)", percent, seconds * 1e6),
           fmt::format("under {}%", mostPercent), percent < mostPercent);
}

void Print() {
    const auto line = [](const Row& row) {
        fmt::print("{:<68} {:<34} {:<16} {}\n", row.name, row.measured, row.target, row.verdict);
    };
    fmt::print("\n");
    line({"Figure", "Measured", "Target", ""});
    for (const Row& row : Rows()) line(row);
    fmt::print("{} met, {} missed\n", std::ranges::count(Rows(), kMet, &Row::verdict),
               std::ranges::count(Rows(), kMissed, &Row::verdict));
}

double Quantile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // The rank counts from one: half of 5 samples gives ceil(2.5) = 3, the third smallest. A share
    // of 0 is raised to rank 1, and an empty list makes at() throw.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())));
    return samples.at(std::max<std::size_t>(rank, 1) - 1);
}

}  // namespace tessaly::figures
