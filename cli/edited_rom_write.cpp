/*
 * Sends edited records through a TRomDocument to standard output, to another file or back into the
 * ROM. The document is opened with the contents the caller read earlier, which lets it notice
 * records that changed on disk since then; each of the three branches turns that finding into the
 * same error.
 */
#include "cli/edited_rom_write.h"

#include "cli/cli_error.h"
#include "cli/command_steps.h"
#include "cli/output_options.h"
#include "roster/rom_backups.h"
#include "roster/rom_document.h"

namespace cli {
namespace {

[[noreturn]] void ChangedMeanwhile(const std::string& rom) {
    throw ECliError(rom + " was changed by another program meanwhile; nothing was written");
}

}  // namespace

void WriteEditedRom(const std::string& rom, const roster::TRomContents& contents, const roster::TStatsTable& edited,
                    const text::TMessage& stepName, const TRomWrite& where, std::ostream& out, std::ostream& notes) {
    roster::TRomDocument document;
    document.Open(rom, contents);
    // The document needs its backups before SaveAs or Save runs, since those calls make the copy.
    if (where.backupFolder) {
        document.SetBackups(roster::TRomBackups(*where.backupFolder));
    }
    document.Change(stepName, edited);
    if (where.outFile && IsStandardOutput(*where.outFile)) {
        // The whole image is built and tested for outside changes first, so a refusal comes before
        // any byte reaches out.
        const roster::TEditedImage image = OnRom(rom, [&] { return document.EditedImage(); });
        if (!image.changedOutside.empty()) ChangedMeanwhile(rom);
        WriteToStandardOutput(out, image.bytes);
    } else if (where.outFile) {
        // As the window's Save As writes a new file.
        roster::TSaveAsResult result;
        try {
            result = WithCliWords([&] { return OnRom(rom, [&] { return document.SaveAs(*where.outFile, where.force); }); });
        } catch (const roster::EBackupError& error) {
            throw NoCopyError(error, "replace it");
        }
        if (!result.Saved()) ChangedMeanwhile(rom);
        for (const text::TMessage& note : result.notes) {
            Warn(notes, note);
        }
        NoteKeptCopy(notes, *where.outFile, result.backup);
    } else if (!document.UnsavedTeams().empty()) {
        // Reached only with at least one unsaved team: an edit that changes nothing leaves the ROM
        // unwritten and has no copy to report.
        roster::TSaveResult result;
        try {
            result = OnRom(rom, [&] { return document.Save(document.UnsavedTeams(), false); });
        } catch (const roster::EBackupError& error) {
            throw NoCopyError(error, "write it");
        }
        if (!result.Saved()) ChangedMeanwhile(rom);
        NoteKeptCopy(notes, rom, document.LastBackup());
    }
}

}  // namespace cli
