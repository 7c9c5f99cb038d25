// zembrit randomize ROM --seed S: the chosen stats of the fighters in scope
// given new values from the seed (roster/stat_randomizer.h), the same
// bytes as the window's and the page's Randomize Stats; written into ROM,
// to a new file, or, with --count N, to N files each from its own derived
// seed; or, with --dry-run, only listed.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "cli/command.h"
#include "roster/stat_randomizer.h"

namespace cli {

struct TRandomizeRun {
    // None: one drawn from the system's entropy, and said. An empty one is refused.
    std::optional<std::string> seed;
    roster::TRandomOptions options;
    // A new file, or with count the folder the files go into; none writes
    // into rom (or, with dryRun, nothing).
    std::optional<std::string> outFile;
    int count = 0;
    bool dryRun = false;
    bool force = false;
    bool anyRom = false;
    bool json = false;
    std::optional<std::string> backupFolder;
};

// At most this many outputs at once.
inline constexpr int MostOutputs = 1000;

void RunRandomize(const std::string& rom, const TRandomizeRun& run, std::ostream& out, std::ostream& notes);
std::unique_ptr<TCommand> MakeRandomizeCommand();

}  // namespace cli
