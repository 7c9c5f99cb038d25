// zembrit: inspect, export, import and patch fighter rosters without the window.
// Exit status: 0 success, 1 usage error, 2 I/O or data error; diff, as the
// diff tool does: 0 the same, 1 different, 2 any trouble, usage included;
// apply in the same way: 1 where patches conflict or a checksum differs.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <iostream>
#include <new>
#include <string_view>

#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/process_text.h"
#include "cli/visible_text.h"
#include "roster/rom_backups.h"
#include "file_io/file_path.h"
#include "file_io/in_out_error.h"

namespace {

constexpr int UsageError = 1;
constexpr int DataError = 2;
constexpr int Different = 1;

// The first word that is no option: the command, when there is one.
std::string_view CommandWord(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (!word.empty() && word[0] != '-') {
            return word;
        }
    }
    return {};
}

// That word must name a command; CLI11 would only say that one is missing.
std::optional<std::string> UnknownCommand(int argc, char** argv, const CLI::App& app) {
    const std::string_view word = CommandWord(argc, argv);
    if (word.empty()) {
        return std::nullopt;
    }
    for (const CLI::App* command : app.get_subcommands({})) {
        if (command->get_name() == word) {
            return std::nullopt;
        }
    }
    return std::string(word);
}

// Standard output is a file like any other: a failed write is an error.
bool StandardOutputWritten() {
    errno = 0;
    std::cout.flush();
    if (std::cout) {
        return true;
    }
    const int error = errno;
    std::cerr << "zembrit: standard output: "
              << (error ? file_io::WriteError(error).what() : std::string("write failed")) << '\n';
    return false;
}

}  // namespace

int main(int rawCount, char** rawValues) {
    cli::TProcessText text(rawCount, rawValues);
    const int argc = text.Count();
    char** const argv = text.Values();

    CLI::App app{"Inspect, export, import and patch the fighters' stats of a ROM."};
    app.name("zembrit");
    // "/roms/a.nes" is a path on every system, not a Windows-style option;
    // subcommands take this setting from the app when they are added.
    app.allow_windows_style_options(false);
    app.require_subcommand(1);
    app.set_version_flag("--version", "zembrit " ZEMBRIT_VERSION);
    app.footer(
        "Before import writes a ROM's records, in place or into a new file, it checks that the file looks like a ROM "
        "of this game: an iNES header without a trainer whose program data reaches the records, at most 32 of the "
        "128 stats outside their columns' ranges, and not one value or mostly 0x00 or 0xFF throughout. It refuses "
        "a file that does not, unless given --any-rom.\n\n"
        "A copy without its 16-byte iNES header has its records 16 bytes earlier than an iNES file; no command reads "
        "or writes its records, --any-rom or not, and info says what it is.\n\n"
        "zembrit writes English whatever the system's language, since scripts read its output; the editor's window "
        "follows the system's language.");

    std::string rom, table, original, edited, output, first, second;
    std::optional<std::string> outFile;
    bool inPlace = false, force = false, anyRom = false, noBackup = false, ips = false, bps = false;
    const std::map<std::string, cli::TTableFormat> formats{{"csv", cli::TTableFormat::Csv},
                                                           {"json", cli::TTableFormat::Json}};
    // A name --format took, in any case.
    const auto formatNamed = [&formats](std::string name) {
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return formats.at(name);
    };

    CLI::App* info = app.add_subcommand("info", "What the file is: header, sizes, mapper, CRC32s.");
    info->add_option("ROM", rom, "The ROM file")->required();

    CLI::App* show = app.add_subcommand("show", "The sixteen records as a table, by team.");
    show->add_option("ROM", rom, "The ROM file")->required();

    CLI::App* diff = app.add_subcommand(
        "diff", "Each stat that differs between two ROMs. Only the records are compared, no other byte. Exit "
                "status 0 when they are the same, 1 when they differ, 2 on trouble.");
    diff->add_option("A", first, "The first ROM")->required();
    diff->add_option("B", second, "The second ROM")->required();
    std::optional<std::string> diffFormat;
    // Only the names: a transformer would take the numbers they map to as well.
    diff->add_option("--format", diffFormat, "csv or json: a table with a header, or an array (default: one line each)")
        ->check(CLI::IsMember({"csv", "json"}, CLI::ignore_case));
    bool diffAnyRom = false;
    diff->add_flag("--any-rom", diffAnyRom, "Compare even a file that does not look like a ROM of this game");

    CLI::App* exportCommand = app.add_subcommand("export", "The sixteen records as CSV or JSON.");
    exportCommand->add_option("ROM", rom, "The ROM file")->required();
    std::string exportFormat = "csv";
    exportCommand->add_option("--format", exportFormat, "csv (the default) or json")
        ->check(CLI::IsMember({"csv", "json"}, CLI::ignore_case));
    exportCommand->add_option("-o,--output", outFile, "Write to FILE instead of standard output");
    exportCommand->add_flag("--force", force, "Replace the -o file if it exists");

    CLI::App* importCommand = app.add_subcommand(
        "import", "Write the records of a CSV or JSON table; all or nothing.");
    importCommand->add_option("ROM", rom, "The ROM file")->required();
    importCommand->add_option("TABLE", table, "The table, as export writes it (any subset of rows)")->required();
    CLI::Option* importOut = importCommand->add_option("-o,--output", outFile, "Write the result to a new file");
    CLI::Option* inPlaceFlag = importCommand->add_flag("--in-place", inPlace, "Write into ROM itself");
    importCommand->add_flag("--force", force, "Replace the -o file if it exists");
    importCommand->add_flag("--no-backup", noBackup,
                            "With --in-place, keep no copy of ROM as it was; with -o and --force, none of the file "
                            "replaced (by default one goes to the backups folder, said on standard error)");
    importCommand->add_flag("--any-rom", anyRom,
                            "Import even into a ROM that does not look like this game's (a ROM without its iNES "
                            "header is refused all the same)");
    importOut->excludes(inPlaceFlag);

    CLI::App* patchCommand = app.add_subcommand("patch", "A patch that turns ORIGINAL into EDITED.");
    patchCommand->add_option("ORIGINAL", original, "The unchanged ROM")->required();
    patchCommand->add_option("EDITED", edited, "The edited ROM")->required();
    CLI::Option* ipsFlag = patchCommand->add_flag("--ips", ips, "Make an IPS patch");
    CLI::Option* bpsFlag = patchCommand->add_flag("--bps", bps, "Make a BPS patch");
    ipsFlag->excludes(bpsFlag);
    patchCommand->add_option("-o,--output", output, "The patch file to write")->required();
    patchCommand->add_flag("--force", force, "Replace the -o file if it exists");

    CLI::App* apply = app.add_subcommand(
        "apply",
        "Apply one or more IPS or BPS patches to a copy of ROM: zembrit apply PATCH... ROM -o OUT. By default each "
        "patch was made for ROM itself: each applies to ROM alone and the bytes they change are merged; two that "
        "change a byte differently, or the file's size differently, conflict, and nothing is written. A BPS patch "
        "states the size and CRC32 of the file it was made for: a mismatch is refused, and a patch made for ROM "
        "without its 16-byte header applies to that data and keeps the header. An IPS patch states nothing. The "
        "result is judged as the editor judges a ROM it loads. Exit status 0 when written (with --dry-run: when "
        "nothing stands in the way), 1 on a conflict or a checksum mismatch, 2 on any other trouble, usage "
        "included.");
    // One list, since a list of patches before the ROM would take the ROM too.
    std::vector<std::string> patches;
    apply->add_option("PATCH...ROM", patches,
                      "The patch files, in the order they apply, then the ROM to patch; the ROM is not changed")
        ->required()
        ->expected(2, -1);
    CLI::Option* applyOut = apply->add_option("-o,--output", output, "The patched copy to write");
    apply->add_flag("--force", force, "Replace the -o file if it exists");
    bool applyNoBackup = false;
    apply->add_flag("--no-backup", applyNoBackup,
                    "With --force, keep no copy of the file replaced (by default one goes to the backups folder, "
                    "said on standard error)");
    bool inOrder = false, ignoreChecksum = false, dryRun = false;
    apply->add_flag("--in-order", inOrder,
                    "Apply each patch to the result of the one before, for patches made one upon another");
    apply->add_flag("--ignore-checksum", ignoreChecksum,
                    "Apply a BPS patch even to a file whose size or CRC32 is not the one it was made for");
    CLI::Option* dryRunFlag = apply->add_flag(
        "--dry-run", dryRun,
        "Write nothing; print what each patch does: the stats it changes (from -> to, * beyond the editor's range), "
        "the other bytes it changes, any change of size, its checksum check, and the conflicts");
    std::optional<std::string> applyFormat;
    CLI::Option* applyFormatOption =
        apply->add_option("--format", applyFormat, "With --dry-run: csv or json (default: text for people)")
            ->check(CLI::IsMember({"csv", "json"}, CLI::ignore_case));
    applyOut->excludes(dryRunFlag);
    applyFormatOption->needs(dryRunFlag);

    try {
        if (const std::optional<std::string> unknown = UnknownCommand(argc, argv, app)) {
            throw CLI::ValidationError("unknown command \"" + *unknown +
                                       "\"; the commands are info, show, diff, export, import, patch and apply");
        }
        app.parse(argc, argv);
        if (importCommand->parsed() && !outFile && !inPlace) {
            throw CLI::ValidationError("import needs -o OUT or --in-place");
        }
        if (importCommand->parsed() && outFile && noBackup && !force) {
            throw CLI::ValidationError("--no-backup is for --in-place: -o writes a new file and leaves ROM as it is, "
                                       "so there is no backup to skip");
        }
        if (apply->parsed() && !dryRun && output.empty()) {
            throw CLI::ValidationError("apply needs -o OUT, or --dry-run to write nothing");
        }
        if (patchCommand->parsed() && !ips && !bps) {
            throw CLI::ValidationError("patch needs --ips or --bps");
        }
    } catch (const CLI::CallForHelp& help) {
        const int status = app.exit(help);
        return StandardOutputWritten() ? status : DataError;
    } catch (const CLI::CallForVersion& version) {
        // Not CLI11's exit(), whose std::endl would flush a failure away
        // before StandardOutputWritten() could read its reason.
        std::cout << version.what() << '\n';
        return StandardOutputWritten() ? 0 : DataError;
    } catch (const CLI::ParseError& error) {
        std::cerr << "zembrit: " << cli::VisibleMessage(error.what()) << " (see zembrit --help)\n";
        const std::string_view command = CommandWord(argc, argv);
        return command == "diff" || command == "apply" ? DataError : UsageError;
    }

    bool differentOrBlocked = false;
    try {
        if (info->parsed()) cli::RunInfo(rom, std::cout);
        if (diff->parsed()) {
            std::optional<cli::TTableFormat> diffTable;
            if (diffFormat) diffTable = formatNamed(*diffFormat);
            differentOrBlocked = cli::RunDiff(first, second, diffTable, diffAnyRom, std::cout);
        }
        if (show->parsed()) cli::RunShow(rom, std::cout);
        if (exportCommand->parsed()) cli::RunExport(rom, formatNamed(exportFormat), outFile, force, std::cout);
        if (importCommand->parsed()) {
            // In place, of ROM; with -o and --force, of a file replaced.
            std::optional<std::string> backups;
            if (!noBackup) {
                backups = roster::TRomBackups::StandardFolder();
            }
            cli::RunImport(rom, table, {outFile, force, anyRom, backups}, std::cout, std::cerr);
        }
        if (patchCommand->parsed()) {
            cli::RunPatch(original, edited, ips ? cli::TPatchFormat::Ips : cli::TPatchFormat::Bps, output, force,
                          std::cout, std::cerr);
        }
        if (apply->parsed()) {
            rom = patches.back();
            patches.pop_back();
            std::optional<cli::TTableFormat> previewFormat;
            if (applyFormat) previewFormat = formatNamed(*applyFormat);
            cli::TApplyOptions options{dryRun ? std::nullopt : std::optional(output), force, inOrder, ignoreChecksum,
                                       previewFormat, std::nullopt};
            if (!applyNoBackup) {
                options.backupFolder = roster::TRomBackups::StandardFolder();
            }
            differentOrBlocked = !cli::RunApply(patches, rom, options, std::cout, std::cerr);
        }
    } catch (const std::bad_alloc&) {
        StandardOutputWritten();
        std::cerr << "zembrit: not enough memory\n";
        return DataError;
    } catch (const std::exception& error) {
        StandardOutputWritten();
        std::cerr << "zembrit: " << cli::VisibleMessage(error.what()) << '\n';
        return DataError;
    }
    if (!StandardOutputWritten()) {
        return DataError;
    }
    return differentOrBlocked ? Different : 0;
}
