#include "cli/info_command.h"

#include <CLI/CLI.hpp>

#include <iomanip>
#include <optional>
#include <string_view>

#include "cli/visible_text.h"
#include "patch/crc32.h"
#include "patch/image_files.h"
#include "roster/ines_header.h"
#include "roster/rom_check.h"
#include "roster/rom_layout.h"

namespace cli {
namespace {

std::string Size(std::optional<std::uint64_t> bytes) {
    if (!bytes) {
        return "more than 2^64 bytes (not a real size)";
    }
    return *bytes % 1024 == 0 && *bytes > 0 ? std::to_string(*bytes / 1024) + " KiB"
                                            : std::to_string(*bytes) + " bytes";
}

std::string_view Yes(bool value) { return value ? "yes" : "no"; }

class TInfoCommand : public TCommand {
public:
    int Run(std::ostream& out, std::ostream&) override {
        RunInfo(rom_, out);
        return Success;
    }

protected:
    CLI::App* Define(CLI::App& app) override {
        CLI::App* command = app.add_subcommand("info", "What the file is: header, sizes, mapper, CRC32s.");
        command->add_option("ROM", rom_, "The ROM file")->required();
        return command;
    }

private:
    std::string rom_;
};

}  // namespace

void RunInfo(const std::string& rom, std::ostream& out) {
    const patch::TBytes file = patch::ReadRomImage(rom);
    const roster::TInesHeader header = roster::ReadInesHeader(file);
    const auto line = [&out](std::string_view label) -> std::ostream& {
        return out << std::left << std::setw(14) << label;
    };
    line("File:") << VisibleName(rom) << '\n';
    line("Length:") << file.size() << " bytes\n";
    line("iNES magic:") << Yes(header.hasMagic) << '\n';
    if (header.hasMagic) {
        line("PRG ROM:") << Size(header.prgBytes) << '\n';
        line("CHR ROM:") << Size(header.chrBytes) << (header.chrBytes == std::uint64_t{0} ? " (CHR RAM)" : "") << '\n';
        line("Mapper:") << header.mapper << '\n';
        line("NES 2.0:") << Yes(header.isNes2) << '\n';
        line("Trainer:") << Yes(header.hasTrainer) << '\n';
    }
    const bool complete = file.size() >= roster::MinimumRomSize;
    line("Records:") << (complete ? "all sixteen present" : "incomplete: the file is too short")
                     << " (they need " << roster::MinimumRomSize << " bytes)\n";
    line("CRC32 file:") << patch::FormatCrc32(patch::Crc32(file)) << '\n';
    if (header.hasMagic) {
        line("CRC32 data:") << patch::FormatCrc32(patch::Crc32(std::span(file).subspan(roster::InesHeaderSize)))
                            << " (without the 16-byte header)\n";
    }
    const roster::TRomContents contents = roster::RomContentsOfImage(file);
    if (const roster::TRomCheck check = roster::CheckRom(contents); check.headerless) {
        line("This game:") << check.Doubts() << '\n';
    } else if (complete) {
        line("This game:") << (check.LooksRight() ? "looks like a ROM of this game"
                                                   : "does not look like a ROM of this game: " + check.Doubts())
                           << '\n';
    }
    if (header.hasTrainer) {
        out << "warning: a 512-byte trainer precedes the PRG ROM; the stat records may not lie at "
               "the usual offsets\n";
    }
}

std::unique_ptr<TCommand> MakeInfoCommand() {
    return std::make_unique<TInfoCommand>();
}

}  // namespace cli
