/*
 * Turns one request for randomized stats into a list of outputs and carries them out one by one.
 * The command object gathers option text, refuses bad combinations in Check, and in Run builds the
 * plain TRandomizeRun that RunRandomize works from. RunRandomize settles the seed and every output
 * path first, then reads the ROM once, and then randomizes, writes and reports each output in
 * turn. The outputs share the table and contents read from the ROM, and none of them starts from
 * another's result.
 */
#include "cli/randomize_command.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

#include "cli/archive_inputs.h"
#include "cli/cli_error.h"
#include "cli/command_steps.h"
#include "cli/edited_rom_write.h"
#include "cli/output_options.h"
#include "cli/report_format_option.h"
#include "table/stat_changes.h"
#include "cli/visible_text.h"
#include "file_io/file_path.h"
#include "roster/random_options_text.h"
#include "roster/rom_backups.h"
#include "roster/rom_layout.h"
#include "roster/step_names.h"

namespace cli {
namespace {

// The seed as a file name's part: letters, digits, "." and "-" kept, the rest "_".
std::string FileNamePart(const std::string& seed) {
    // Works byte by byte, so a character of several UTF-8 bytes becomes as many underscores: "é 1"
    // gives "___1".
    std::string part = seed;
    std::replace_if(part.begin(), part.end(), [](char c) {
        return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-');
    }, '_');
    return part;
}

// The text options are stored as given and parsed in Run. An error thrown there is reported with
// the status for data errors, while one thrown by Check counts as a usage error.
class TRandomizeCommand : public TCommand {
public:
    void Check() const override {
        // RunRandomize is not told of --in-place: it takes a missing outFile as the ROM itself.
        // Without this test a bare "randomize ROM" would therefore overwrite the ROM.
        if (!dryRun_ && !outFile_ && !inPlace_) {
            throw CLI::ValidationError("randomize needs -o OUT, --in-place, or --dry-run to write nothing");
        }
        // 0 stands for a run without --count, which has a single output; -1 and 1001 are refused.
        if (count_ != 0 && (count_ < 1 || count_ > MostOutputs)) {
            throw CLI::ValidationError("--count must be 1 to " + std::to_string(MostOutputs));
        }
        if (count_ != 0 && (!outFile_ || inPlace_ || IsStandardOutput(*outFile_))) {
            throw CLI::ValidationError("--count needs -o FOLDER, the folder its files go into");
        }
        CheckOutputOptions({.output = outFile_.has_value(), .force = force_, .noBackup = noBackup_,
                            .canWriteInPlace = true, .inPlace = inPlace_});
    }

    int Run(std::ostream& out, std::ostream& notes) override {
        TRandomizeRun run;
        run.seed = seed_;
        // Must come before the single options, since it assigns the whole structure and would wipe
        // out what they set. With --options "mode=balance;tolerance=10" and --tolerance 5, the
        // mode stays balance and the tolerance ends as 5.
        run.options = roster::ParseRandomOptions(options_);
        if (!mode_.empty()) run.options.mode = roster::ParseRandomMode(mode_);
        if (!scope_.empty()) roster::ParseRandomScope(scope_, run.options);
        if (!stats_.empty()) roster::ParseRandomStats(stats_, run.options);
        if (!bounds_.empty()) {
            // HP=80-200 on the command line, as the issue of bounds reads; HP:80-200 in the options' text.
            std::string bounds = bounds_;
            // "HP=80-200,Punch=20-60" becomes "HP:80-200,Punch:20-60", the form in which the
            // options' line carries bounds, where "=" already parts a key from its value.
            std::replace(bounds.begin(), bounds.end(), '=', ':');
            roster::ParseRandomBounds(bounds, run.options);
        }
        if (!tolerance_.empty()) run.options.tolerance = roster::ParseTolerance(tolerance_);
        run.outFile = outFile_;
        run.count = count_;
        run.dryRun = dryRun_;
        run.force = force_;
        run.anyRom = anyRom_;
        run.json = IsJson(format_);
        // With --no-backup the folder stays unset, and that is how the writing step learns of it.
        if (!noBackup_) run.backupFolder = roster::TRomBackups::StandardFolder();
        RunRandomize(rom_, run, out, notes);
        return Success;
    }

protected:
    CLI::App* Define(CLI::App& app) override {
        CLI::App* command = app.add_subcommand(
            "randomize",
            "Give the chosen stats of the fighters in scope new values from a seed: the same seed, options and ROM "
            "give the same bytes here, in the window and in the page. Modes: free (each value uniform within its "
            "bounds), shuffle (each stat's values permuted among the fighters), keep-totals (each fighter's total "
            "kept, dealt out anew), balance (the teams' totals within --tolerance of each other, or as close as "
            "the bounds allow, said). Prints the seed, the options as one line (--options takes it back) and "
            "every change.");
        command->add_option("ROM", rom_, "The ROM file")->required();
        command->add_option("--seed", seed_, "Any text (by default one is drawn and printed)");
        command->add_option("--options", options_,
                            "The options as one line, as printed: mode=balance;scope=all;stats=HP,Punch;"
                            "bounds=HP:80-200;tolerance=10 (the options below override it)");
        command->add_option("--mode", mode_, "free (the default), shuffle, keep-totals or balance");
        command->add_option("--scope", scope_, "all (the default), team:N or fighter:T.M, counting from 1");
        command->add_option("--stats", stats_, "The stats, by their table names: HP,Punch,... (default HP to Speed)");
        command->add_option("--bounds", bounds_, "Narrower ranges, as HP=80-200,Punch=20-60");
        command->add_option("--tolerance", tolerance_, "With balance: the largest difference allowed between teams");
        CLI::Option* out = command->add_option("-o,--output", outFile_,
                                               "Write to a new file (- is standard output); with --count, the folder")
                               ->check(FileOrStandardOutput());
        CLI::Option* inPlace = command->add_flag("--in-place", inPlace_, "Write into ROM itself");
        CLI::Option* dryRun = command->add_flag("--dry-run", dryRun_, "Write nothing; print what would change");
        command->add_option("--count", count_,
                            "Write N files into the -o folder, NAME-SEED-1.nes and on, each from the seed SEED-n "
                            "(which, given as --seed, makes that file again)");
        command->add_flag("--force", force_, "Replace the -o file if it exists");
        command->add_flag("--no-backup", noBackup_,
                          "With --in-place, keep no copy of ROM as it was; with -o and --force, none of the file "
                          "replaced");
        command->add_flag("--any-rom", anyRom_, "Randomize even a ROM that does not look like this game's");
        AddReportFormat(*command, format_);
        // These three exclusions allow at most one destination, and Check demands at least one, so
        // exactly one of them holds by the time Run starts.
        out->excludes(inPlace);
        dryRun->excludes(out);
        dryRun->excludes(inPlace);
        return command;
    }

private:
    // Optional, unlike the strings below, so that an empty seed can be told from no seed at all.
    std::optional<std::string> seed_;
    std::string rom_, options_, mode_, scope_, stats_, bounds_, tolerance_, format_;
    std::optional<std::string> outFile_;
    int count_ = 0;
    bool inPlace_ = false, dryRun_ = false, force_ = false, noBackup_ = false, anyRom_ = false;
};

}  // namespace

void RunRandomize(const std::string& rom, const TRandomizeRun& run, std::ostream& out, std::ostream& notes) {
    // Drawn once for the whole run, so that all outputs of a --count run derive from the same
    // seed.
    const std::string seed = run.seed ? *run.seed : roster::DrawnSeed();
    const bool toOutput = run.outFile && IsStandardOutput(*run.outFile);
    // The options checked before anything is read or written: the first
    // output's seed and the options refused here are every output's. A total
    // that cannot be kept is the ROM's to show, once it is read.
    roster::CheckRandomizing(run.count > 0 ? roster::DerivedSeed(seed, 1) : seed, run.options);
    // Every output checked before the ROM is read, and refused before anything is written.
    std::vector<std::pair<std::string, std::string>> outputs;  // (seed, path)
    if (run.count > 0) {
        // The stem drops the folder and the last extension only: "roms/game.v2.nes" gives
        // "game.v2".
        const std::filesystem::path name = file_io::FilePath(rom).stem();
        for (int n = 1; n <= run.count; ++n) {
            const std::string derived = roster::DerivedSeed(seed, n);
            // Only the file name gets the altered seed. The pair keeps the exact one, which the
            // randomizing and the report need.
            outputs.emplace_back(derived, file_io::PathIn(*run.outFile, file_io::PathText(name) + "-" + FileNamePart(derived) + ".nes"));
            CheckOutput(outputs.back().second, run.force, {rom});
        }
    } else {
        if (run.outFile && !toOutput) CheckOutput(*run.outFile, run.force, {rom});
        // An empty path stands for no output file: the ROM itself is written, or nothing in a dry
        // run. The tests of path.empty() below rely on this.
        outputs.emplace_back(seed, run.outFile.value_or(std::string()));
    }
    // A written ROM is written from the file's own bytes: never from an archive.
    if (!run.dryRun && IsArchive(rom)) {
        throw ECliError(VisibleName(rom) + " is an archive, and nothing is written into one; unpack the ROM and "
                                           "randomize it, or give --dry-run");
    }
    const roster::TJudgedRom judged = JudgedInput(rom);
    RequireThisGame(rom, judged.check, run.anyRom, "nothing was written (give --any-rom to randomize it anyway)");
    // Stays unchanged through the loop, so the second file of a --count run does not depend on the
    // first and can be made again from its own seed.
    const roster::TStatsTable before = judged.Stats();
    // The report goes with the notes where the ROM itself goes to standard output.
    std::ostream& report = toOutput ? notes : out;
    // The ordered kind of JSON prints keys in the order they are assigned below, not sorted.
    nlohmann::ordered_json json = nlohmann::ordered_json::array();
    for (const auto& [each, path] : outputs) {
        const roster::TRandomized randomized = roster::RandomizeStats(before, each, run.options);
        // The write comes before this output's report, so an exception from it leaves no entry
        // that claims the change. Files written in earlier rounds stay, but the JSON report,
        // printed only after the loop, is then not printed at all.
        if (!run.dryRun) {
            const TRomWrite where{path.empty() ? std::nullopt : std::optional(path), run.force || run.count > 0,
                                  run.backupFolder};
            WriteEditedRom(rom, judged.contents, randomized.stats, roster::StepNamed("Randomize Stats"), where, out, notes);
        }
        const auto beforeTotals = roster::ChosenTeamTotals(before, run.options);
        const auto afterTotals = roster::ChosenTeamTotals(randomized.stats, run.options);
        if (run.json) {
            std::ostringstream changes;
            // The table writer's text is parsed back so that the changes nest as a JSON array;
            // added as they are, they would become one quoted string.
            table::WriteStatChanges(before, randomized.stats, table::TTableFormat::Json, changes);
            nlohmann::ordered_json one;
            one["seed"] = VisibleName(each);
            one["options"] = roster::RandomOptionsText(run.options);
            if (!path.empty() && !toOutput) one["file"] = VisibleName(path);
            one["changes"] = nlohmann::ordered_json::parse(changes.str());
            for (int team = 0; team < roster::TeamCount; ++team) {
                // The first push_back turns the new key's null into an array. Each inner pair
                // begins with a string, so the braces make an object and not a list.
                one["team_totals"].push_back({{"team", roster::TeamNames[static_cast<std::size_t>(team)].source},
                                              {"before", beforeTotals[static_cast<std::size_t>(team)]},
                                              {"after", afterTotals[static_cast<std::size_t>(team)]}});
            }
            // The key is present either way, null where the result has no gap, so a script need
            // not test for it.
            one["team_gap"] = randomized.teamGap ? nlohmann::ordered_json(*randomized.teamGap) : nlohmann::ordered_json(nullptr);
            json.push_back(one);
            continue;
        }
        report << "seed: " << VisibleName(each) << '\n';
        const std::string options = roster::RandomOptionsText(run.options);
        report << "options: " << (options.empty() ? "(the defaults)" : options) << '\n';
        if (!path.empty() && !toOutput) report << "file: " << VisibleName(path) << '\n';
        if (!table::WriteStatChanges(before, randomized.stats, std::nullopt, report)) report << "no stat changes\n";
        report << "team totals:";
        for (int team = 0; team < roster::TeamCount; ++team) {
            // The comma goes before every team but the first, giving the form "team totals: A 300
            // -> 310, B 290 -> 305".
            report << (team ? "," : "") << ' ' << roster::TeamNames[static_cast<std::size_t>(team)].source << ' '
                   << beforeTotals[static_cast<std::size_t>(team)] << " -> " << afterTotals[static_cast<std::size_t>(team)];
        }
        report << '\n';
        if (randomized.teamGap) {
            report << "the teams' totals lie within " << *randomized.teamGap << " of each other (asked: "
                   << run.options.tolerance << ")\n";
        }
        if (outputs.size() > 1) report << '\n';
    }
    // One output, --count 1 included, prints as a bare object and several as an array. The list of
    // outputs is never empty here, so json[0] exists.
    if (run.json) report << (outputs.size() == 1 ? json[0].dump(2) : json.dump(2)) << '\n';
}

std::unique_ptr<TCommand> MakeRandomizeCommand() {
    return std::make_unique<TRandomizeCommand>();
}

}  // namespace cli
