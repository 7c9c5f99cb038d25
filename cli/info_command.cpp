/*
 * Describes a ROM file by its header, sizes, hashes and likeness to this game, as JSON or as
 * aligned text. RunInfo gathers all the facts first and then prints them in one of the two forms,
 * so a new fact needs a place in both. Doubtful or short files are reported here, not refused.
 */
#include "cli/info_command.h"

#include <CLI/CLI.hpp>

#include <nlohmann/json.hpp>

#include <iomanip>
#include <optional>
#include <string_view>

#include "cli/archive_inputs.h"
#include "cli/report_format_option.h"
#include "cli/visible_text.h"
#include "hashes/rom_hashes.h"
#include "patch/crc32.h"
#include "patch/image_files.h"
#include "roster/ines_header.h"
#include "roster/rom_check.h"
#include "roster/rom_layout.h"

namespace cli {
namespace {

// Whole multiples of 1024 print in KiB and others in bytes: 262144 gives "256 KiB", 1536 gives
// "1536 bytes". Zero is kept out of the first case and reads "0 bytes". An empty optional stands
// for a size too large for 64 bits.
std::string Size(std::optional<std::uint64_t> bytes) {
    if (!bytes) {
        return "more than 2^64 bytes (not a real size)";
    }
    return *bytes % 1024 == 0 && *bytes > 0 ? std::to_string(*bytes / 1024) + " KiB"
                                            : std::to_string(*bytes) + " bytes";
}

std::string_view Yes(bool value) { return value ? "yes" : "no"; }

// The list of pairs becomes a JSON object, and ordered_json keeps its keys in the order written
// here.
nlohmann::ordered_json DigestsJson(const hashes::TDigests& digests) {
    return {{"crc32", patch::FormatCrc32(digests.crc32)},
            {"md5", hashes::HexText(digests.md5)},
            {"sha1", hashes::HexText(digests.sha1)},
            {"sha256", hashes::HexText(digests.sha256)}};
}

// The file's hashes, as text: each digest a line, the file's then the data's.
void WriteDigests(std::ostream& out, const hashes::TDigests& digests, std::string_view part, std::string_view note) {
    // setw pads only the next item written, so the label is joined into one string first; streamed
    // in pieces, just the name would be padded. The longest label, "SHA-256 file:", has 13
    // characters and still leaves a space in the 14 columns.
    const auto line = [&](std::string_view name) -> std::ostream& {
        return out << std::left << std::setw(14) << (std::string(name) + " " + std::string(part) + ":");
    };
    // The note goes on this line alone and holds for the three digests below it as well.
    line("CRC32") << patch::FormatCrc32(digests.crc32) << note << '\n';
    line("MD5") << hashes::HexText(digests.md5) << '\n';
    line("SHA-1") << hashes::HexText(digests.sha1) << '\n';
    line("SHA-256") << hashes::HexText(digests.sha256) << '\n';
}

class TInfoCommand : public TCommand {
public:
    // Success even when the file does not look like this game's ROM: that is an answer, not a
    // failure.
    int Run(std::ostream& out, std::ostream&) override {
        RunInfo(rom_, out, IsJson(format_), entry_);
        return Success;
    }

protected:
    CLI::App* Define(CLI::App& app) override {
        CLI::App* command =
            app.add_subcommand("info", "What the file is: header, sizes, mapper, CRC32, MD5, SHA-1 and SHA-256.");
        command->add_option("ROM", rom_, "The ROM file")->required();
        AddReportFormat(*command, format_);
        AddEntryOption(*command, entry_);
        return command;
    }

private:
    std::string rom_;
    std::string format_;
    std::string entry_;
};

}  // namespace

void RunInfo(const std::string& rom, std::ostream& out, bool json, const std::string& entry) {
    const TInputFile input = ReadRomInput(rom, entry);
    const patch::TBytes& file = input.bytes;
    const roster::TInesHeader header = roster::ReadInesHeader(file);
    const bool complete = file.size() >= roster::MinimumRomSize;
    const hashes::TRomHashes hashes = hashes::RomHashesOf(file);
    const roster::TRomContents contents = roster::RomContentsOfImage(file);
    const roster::TRomCheck check = roster::CheckRom(contents);
    // A missing header is reported whatever the file's length. A file that has its header but is
    // too short gets no verdict: game stays empty, which is null in JSON and no line at all in the
    // text.
    std::optional<std::string> game;
    if (check.headerless) {
        game = check.Doubts();
    } else if (complete) {
        game = check.LooksRight() ? "looks like a ROM of this game" : "does not look like a ROM of this game: " + check.Doubts();
    }
    if (json) {
        nlohmann::ordered_json info;
        info["file"] = VisibleName(input.name);
        info["length"] = file.size();
        info["ines"] = header.hasMagic;
        // Without the magic these keys are absent, not null, so a reader of the JSON has to look
        // at "ines" first.
        if (header.hasMagic) {
            // A size beyond 64 bits becomes null here, where the text form says so in words.
            const auto size = [](std::optional<std::uint64_t> bytes) {
                return bytes ? nlohmann::ordered_json(*bytes) : nlohmann::ordered_json(nullptr);
            };
            info["prg_rom_bytes"] = size(header.prgBytes);
            info["chr_rom_bytes"] = size(header.chrBytes);
            info["mapper"] = header.mapper;
            info["nes2"] = header.isNes2;
            info["trainer"] = header.hasTrainer;
        }
        info["records_complete"] = complete;
        info["file_hashes"] = DigestsJson(hashes.file);
        info["data_hashes"] = hashes.data ? DigestsJson(*hashes.data) : nlohmann::ordered_json(nullptr);
        info["this_game"] = game ? nlohmann::ordered_json(*game) : nlohmann::ordered_json(nullptr);
        // dump throws on a string that is not valid UTF-8, so every text put into info has to be
        // UTF-8.
        out << info.dump(2) << '\n';
        return;
    }
    const auto line = [&out](std::string_view label) -> std::ostream& {
        return out << std::left << std::setw(14) << label;
    };
    line("File:") << VisibleName(input.name) << '\n';
    line("Length:") << file.size() << " bytes\n";
    line("iNES magic:") << Yes(header.hasMagic) << '\n';
    if (header.hasMagic) {
        line("PRG ROM:") << Size(header.prgBytes) << '\n';
        // An empty optional does not equal 0, so an oversized CHR is not labelled as CHR RAM.
        line("CHR ROM:") << Size(header.chrBytes) << (header.chrBytes == std::uint64_t{0} ? " (CHR RAM)" : "") << '\n';
        line("Mapper:") << header.mapper << '\n';
        line("NES 2.0:") << Yes(header.isNes2) << '\n';
        line("Trainer:") << Yes(header.hasTrainer) << '\n';
    }
    line("Records:") << (complete ? "all sixteen present" : "incomplete: the file is too short")
                     << " (they need " << roster::MinimumRomSize << " bytes)\n";
    WriteDigests(out, hashes.file, "file", "");
    if (hashes.data) {
        WriteDigests(out, *hashes.data, "data", " (without the 16-byte header)");
    }
    if (game) {
        line("This game:") << *game << '\n';
    }
    // The trainer's 512 bytes sit between header and PRG ROM and push all that follows back by as
    // much. The JSON form carries only the "trainer" flag for this.
    if (header.hasTrainer) {
        out << "warning: a 512-byte trainer precedes the PRG ROM; the stat records may not lie at "
               "the usual offsets\n";
    }
}

std::unique_ptr<TCommand> MakeInfoCommand() {
    return std::make_unique<TInfoCommand>();
}

}  // namespace cli
