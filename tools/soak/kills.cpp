#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/options.h"
#include "devserver/tariff.h"
#include "platform/base/file.h"
#include "soak/child_process.h"
#include "soak/runs.h"
#include "soak/victim_reports.h"

namespace tessaly::soak {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kKillsPerOneInLaunch = 8;
constexpr int kMostSavesBeforeKill = 3;
constexpr Clock::duration kLongestPlay = std::chrono::seconds(1);
// Most of a save is spent waiting for the disk, and the file is written at the very start.
constexpr Clock::duration kStartOfSave = std::chrono::microseconds(500);

class Killer {
public:
    explicit Killer(const AppOptions& options) : dataDir(options.engine.dataDir), random(*options.engine.seed) {}

    // A start that is seen to take up the right save and to be playable.
    void Start() {
        const auto began = Clock::now();
        Launch();
        Await(report::kPlayable);
        launchTime = Clock::now() - began;
    }

    void KillSomeTime() {
        if (random.Range(0, kKillsPerOneInLaunch) == 0) {
            Quit();
            Launch();
            ++inLaunch;
            return KillWithin(launchTime);
        }
        if (random.Range(0, 2) == 0) return KillWithin(kLongestPlay);

        for (int saves = random.Range(0, kMostSavesBeforeKill); saves > 0; --saves) Await(report::kSaved);
        Await(report::kSaving);
        KillWithin(random.Range(0, 2) == 0 ? kStartOfSave : saveTime);
    }

    void Quit() {
        Check(victim->EndInput(), "the game did not quit cleanly");
        HearTheRest();
        Hear(report::kSaved);
    }

    void PrintSummary(int kills) const {
        fmt::print("{} kills: {} in a launch, {} in a save, of which {} left its temporary file behind\n", kills,
                   inLaunch, inSave, inWrite);
        fmt::print("{} changes to the cash-out records, all of them kept\n", recordChanges);
    }

private:
    void Launch() {
        const std::string seed = std::to_string(random.Next());
        victim.emplace(
            std::vector<std::string>{"victim", std::to_string(firstLevel), "--seed", seed, "--data-dir", dataDir});
    }

    void KillWithin(Clock::duration time) {
        std::this_thread::sleep_for(time * random.Unit());
        Check(victim->Kill(), "the game ended by itself");
        HearTheRest();
        if (candidates.size() < 2) return;
        ++inSave;
        inWrite += FileExists(dataDir + "/Save/LocalData/GameData.bytes.tmp");
    }

    void Await(std::string_view wanted) {
        while (const auto line = victim->ReadLine()) {
            Hear(*line);
            if (line->starts_with(wanted)) return;
        }
        throw std::runtime_error(fmt::format("the game ended without a \"{}\"", wanted));
    }

    void HearTheRest() {
        while (const auto line = victim->ReadLine()) Hear(*line);
    }

    void Hear(std::string_view line) {
        if (HearRecords(line)) return;
        if (line.starts_with(report::kSaving)) {
            candidates.emplace_back(line.substr(report::kSaving.size()));
            saveBegan = Clock::now();
        } else if (line == report::kSaved) {
            // The board is saved with each clear report too, on a worker, so the saves that began since the last
            // pause may announce themselves out of their order: the newest of them is on the disk.
            candidates.erase(candidates.begin(), candidates.begin() + std::min(sinceSaved, candidates.size()));
            sinceSaved = candidates.size();
            saveTime = Clock::now() - saveBegan;
        } else if (line.starts_with(report::kLoaded)) {
            const std::string mark(line.substr(report::kLoaded.size()));
            Check(candidates.empty() || std::ranges::count(candidates, mark) > 0,
                  "a start did not take up the last complete save");
            candidates = {mark};
            sinceSaved = 0;
        }
    }

    // A start must find the records as they were last kept, or as a save that began since holds them.
    bool HearRecords(std::string_view line) {
        const auto markAfter = [line](std::string_view prefix) { return std::string(line.substr(prefix.size())); };
        if (line.starts_with(report::kRecordsSaving)) {
            recordCandidates.push_back(markAfter(report::kRecordsSaving));
        } else if (line.starts_with(report::kRecordsKept)) {
            recordCandidates = {markAfter(report::kRecordsKept)};
            ++recordChanges;
        } else if (line.starts_with(report::kRecordsLoaded)) {
            const std::string mark = markAfter(report::kRecordsLoaded);
            Check(recordCandidates.empty() || std::ranges::count(recordCandidates, mark) > 0,
                  "a start lost a change to the cash-out records");
            recordCandidates = {mark};
        } else {
            return false;
        }
        return true;
    }

    std::string dataDir;
    Random random;
    int firstLevel = random.Range(1, devserver::tariff::kLevelCount / 4);
    std::optional<ChildProcess> victim;
    // What the next start may find: the last save known to be complete, and those that have begun since.
    std::vector<std::string> candidates;
    std::size_t sinceSaved = 0;  // Of the candidates, those that began before the last pause's save ended.
    std::vector<std::string> recordCandidates;
    int recordChanges = 0;
    Clock::time_point saveBegan;
    Clock::duration saveTime = kStartOfSave;
    Clock::duration launchTime{};
    int inLaunch = 0;
    int inSave = 0;
    int inWrite = 0;
};

}  // namespace

void Kill(const AppOptions& options, int count) {
    Killer killer(options);
    killer.Start();
    for (int kill = 0; kill < count; ++kill) {
        killer.KillSomeTime();
        killer.Start();
    }
    killer.Quit();
    killer.PrintSummary(count);
}

}  // namespace tessaly::soak
