/*
 * Carries the reading, judging and writing steps of a command and rewords an existing output or a
 * failed backup as an ECliError that names the option to give. CheckOutput can refuse a path
 * early; the write functions then take the same flag and inputs again. Warnings go to notes and do
 * not stop the command.
 */
#include "cli/command_steps.h"


#include "cli/archive_inputs.h"
#include "cli/visible_text.h"
#include "file_io/whole_file.h"
#include "roster/new_rom_file.h"

namespace cli {

roster::TJudgedRom JudgedRom(const std::string& rom) {
    return roster::JudgeRomFile(rom, rom);
}

roster::TRoster LoadRoster(const std::string& rom, const std::string& entry) {
    return {JudgedInput(rom, entry).Stats(), rom};
}

void RequireThisGame(const std::string& rom, const roster::TRomCheck& check, bool anyRom, std::string_view hint) {
    if (!check.LooksRight() && !anyRom) {
        throw ECliError(rom + " does not look like a ROM of this game: " + check.Doubts() + "; " + std::string(hint));
    }
}

void WriteToStandardOutput(std::ostream& out, std::span<const std::uint8_t> bytes) {
    // The length is passed along, so zero bytes inside a ROM go out like any others.
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void CheckOutput(const std::string& path, bool replace, const std::vector<std::string>& inputs) {
    // Standard output replaces no file. The write functions here make no such exception, so a
    // caller must send "-" to WriteToStandardOutput itself.
    if (IsStandardOutput(path)) {
        return;
    }
    WithCliWords([&] { file_io::CheckOutput(path, replace, inputs); });
}

void Warn(std::ostream& notes, const text::TMessage& warning) {
    notes << "zembrit: warning: " << VisibleMessage(warning.English()) << '\n';
}

void WriteNewFile(const std::string& path, std::span<const std::uint8_t> bytes, bool replace,
                  const std::vector<std::string>& inputs, std::ostream& notes) {
    if (const std::optional<text::TMessage> warning =
            WithCliWords([&] { return file_io::WriteNewFile(path, bytes, replace, inputs); })) {
        Warn(notes, *warning);
    }
}

void NoteKeptCopy(std::ostream& notes, const std::string& path, const std::string& copy) {
    if (!copy.empty()) {
        notes << "zembrit: " << VisibleName(path) << " as it was is kept in " << VisibleName(copy) << '\n';
    }
}

ECliError NoCopyError(const roster::EBackupError& error, std::string_view what) {
    return ECliError(std::string(error.what()) + "; give --no-backup to " + std::string(what) + " without one");
}

void WriteNewRom(const std::string& path, std::span<const std::uint8_t> bytes, bool replace,
                 const std::vector<std::string>& inputs, const std::optional<std::string>& backupFolder,
                 std::ostream& notes) {
    // Declared outside the try block because the write gets a pointer to it; without a folder that
    // pointer is null.
    std::optional<roster::TRomBackups> backups;
    if (backupFolder) {
        backups.emplace(*backupFolder);
    }
    roster::TNewRomFile written;
    // WithCliWords rewords only EOutputExists, so EBackupError passes through it to the catch
    // below.
    try {
        written = WithCliWords(
            [&] { return roster::WriteNewRomFile(path, bytes, replace, inputs, backups ? &*backups : nullptr); });
    } catch (const roster::EBackupError& error) {
        throw NoCopyError(error, "replace it");
    }
    if (written.warning) {
        Warn(notes, *written.warning);
    }
    NoteKeptCopy(notes, path, written.backup);
}

}  // namespace cli
