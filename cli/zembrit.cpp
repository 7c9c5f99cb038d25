// zembrit: inspect, export, import and patch fighter rosters without the window.
// Exit status: 0 success, 1 usage error, 2 I/O or data error.
#include <CLI/CLI.hpp>

#include <iostream>

#include "cli_error.h"
#include "commands.h"

namespace {

constexpr int UsageError = 1;
constexpr int DataError = 2;

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Inspect, export, import and patch the fighters' stats of a ROM."};
    app.name("zembrit");
    app.require_subcommand(1);

    std::string rom, table, original, edited, patch, output;
    std::optional<std::string> outFile;
    bool inPlace = false, force = false, ips = false, bps = false;
    cli::TTableFormat format = cli::TTableFormat::Csv;
    const std::map<std::string, cli::TTableFormat> formats{{"csv", cli::TTableFormat::Csv},
                                                           {"json", cli::TTableFormat::Json}};

    CLI::App* info = app.add_subcommand("info", "What the file is: header, sizes, mapper, CRC32s.");
    info->add_option("ROM", rom, "The ROM file")->required();

    CLI::App* show = app.add_subcommand("show", "The sixteen records as a table, by team.");
    show->add_option("ROM", rom, "The ROM file")->required();

    CLI::App* exportCommand = app.add_subcommand("export", "The sixteen records as CSV or JSON.");
    exportCommand->add_option("ROM", rom, "The ROM file")->required();
    exportCommand->add_option("--format", format, "csv (the default) or json")
        ->transform(CLI::CheckedTransformer(formats, CLI::ignore_case));
    exportCommand->add_option("-o,--output", outFile, "Write to FILE instead of standard output");

    CLI::App* importCommand = app.add_subcommand(
        "import", "Write the records of a CSV or JSON table; all or nothing.");
    importCommand->add_option("ROM", rom, "The ROM file")->required();
    importCommand->add_option("TABLE", table, "The table, as export writes it (any subset of rows)")->required();
    CLI::Option* importOut = importCommand->add_option("-o,--output", outFile, "Write the result to a new file");
    CLI::Option* inPlaceFlag = importCommand->add_flag("--in-place", inPlace, "Write into ROM itself");
    importCommand->add_flag("--force", force, "Replace the -o file if it exists");
    importOut->excludes(inPlaceFlag);

    CLI::App* patchCommand = app.add_subcommand("patch", "A patch that turns ORIGINAL into EDITED.");
    patchCommand->add_option("ORIGINAL", original, "The unchanged ROM")->required();
    patchCommand->add_option("EDITED", edited, "The edited ROM")->required();
    CLI::Option* ipsFlag = patchCommand->add_flag("--ips", ips, "Make an IPS patch");
    CLI::Option* bpsFlag = patchCommand->add_flag("--bps", bps, "Make a BPS patch");
    ipsFlag->excludes(bpsFlag);
    patchCommand->add_option("-o,--output", output, "The patch file to write")->required();

    CLI::App* apply = app.add_subcommand("apply", "Apply an IPS or BPS patch to a copy of ROM.");
    apply->add_option("PATCH", patch, "The patch file")->required();
    apply->add_option("ROM", rom, "The ROM to patch; it is not changed")->required();
    apply->add_option("-o,--output", output, "The patched copy to write")->required();
    apply->add_flag("--force", force, "Replace the -o file if it exists");

    try {
        app.parse(argc, argv);
        if (importCommand->parsed() && !outFile && !inPlace) {
            throw CLI::ValidationError("import needs -o OUT or --in-place");
        }
        if (patchCommand->parsed() && !ips && !bps) {
            throw CLI::ValidationError("patch needs --ips or --bps");
        }
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "zembrit: " << error.what() << " (see zembrit --help)\n";
        return UsageError;
    }

    try {
        if (info->parsed()) cli::RunInfo(rom, std::cout);
        if (show->parsed()) cli::RunShow(rom, std::cout);
        if (exportCommand->parsed()) cli::RunExport(rom, format, outFile, std::cout);
        if (importCommand->parsed()) cli::RunImport(rom, table, outFile, force, std::cout);
        if (patchCommand->parsed()) {
            cli::RunPatch(original, edited, ips ? cli::TPatchFormat::Ips : cli::TPatchFormat::Bps, output, std::cout);
        }
        if (apply->parsed()) cli::RunApply(patch, rom, output, force, std::cout);
    } catch (const std::exception& error) {
        std::cout.flush();
        std::cerr << "zembrit: " << error.what() << '\n';
        return DataError;
    }
    std::cout.flush();
    return std::cout ? 0 : DataError;
}
