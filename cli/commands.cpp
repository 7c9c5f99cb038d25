/*
 * Reads ROMs, tables and patches, reports on them, and writes results as new files or back into
 * the ROM. A command that writes a new file checks its path first, then reads its inputs, builds
 * the result in memory and writes last, so a refusal on the way costs no file. The helpers in the
 * unnamed namespace wrap the lower layers: OnRom and WithCliWords turn their exceptions into
 * ECliError, and the write helpers add backups and notes. The commands share no state, and
 * everything passes through arguments and results.
 */
#include "cli/commands.h"

#include <iomanip>
#include <iostream>
#include <sstream>
#include <string_view>

#include "cli/apply_report.h"
#include "cli/cli_error.h"
#include "cli/visible_text.h"
#include "file_io/file_error.h"
#include "file_io/in_out_error.h"
#include "file_io/whole_file.h"
#include "patch/bps.h"
#include "patch/crc32.h"
#include "patch/image_files.h"
#include "patch/ips.h"
#include "patch/patch_file.h"
#include "patch_stack/stack_report.h"
#include "roster/ines_header.h"
#include "roster/rom_check.h"
#include "roster/new_rom_file.h"
#include "roster/rom_document.h"
#include "roster/rom_judgement.h"
#include "roster/stats_io.h"
#include "table/table_import.h"
#include "table/table_writer.h"

namespace cli {
namespace {

// rom read and judged, named as given in every message.
roster::TJudgedRom JudgedRom(const std::string& rom) {
    return roster::JudgeRomFile(rom, rom);
}

// A step on rom's records, its failures in the words of a command line.
template <typename Step>
auto OnRom(const std::string& rom, Step step) {
    // Only EInOutError is reworded. Other exceptions leave unchanged, which SaveInPlace and
    // RunImport rely on to catch EBackupError outside this wrapper.
    try {
        return step();
    } catch (const file_io::EInOutError& error) {
        throw ECliError(rom + ": " + error.what());
    }
}

roster::TRoster LoadRoster(const std::string& rom) {
    return {JudgedRom(rom).Stats(), rom};
}

// Writing into a file that does not look like this game's ROM is what the
// window asks about; here it takes an explicit option.
// hint ends the refusal: what happened and how to go ahead.
void RequireThisGame(const std::string& rom, const roster::TRomCheck& check, bool anyRom, std::string_view hint) {
    if (!check.LooksRight() && !anyRom) {
        throw ECliError(rom + " does not look like a ROM of this game: " + check.Doubts() + "; " + std::string(hint));
    }
}

using file_io::TBytes;

// The file layer's failures, in the words of a command line: an existing
// output file is replaced only with --force.
template <typename Step>
auto WithCliWords(Step step) {
    // The deduced return type lets one wrapper serve steps that give a value and steps that give
    // none, such as the one in CheckOutput.
    try {
        return step();
    } catch (const file_io::EOutputExists& error) {
        throw ECliError(error.Path() + " exists; give --force to replace it");
    }
}

void CheckOutput(const std::string& path, bool replace, const std::vector<std::string>& inputs) {
    // The later write gets the same flag and inputs, so a file that appears after this check can
    // still be refused there.
    WithCliWords([&] { file_io::CheckOutput(path, replace, inputs); });
}

// A warning of the file layer's goes to standard error; the command succeeds.
void WriteNewFile(const std::string& path, std::span<const std::uint8_t> bytes, bool replace,
                  const std::vector<std::string>& inputs) {
    if (const std::optional<text::TMessage> warning =
            WithCliWords([&] { return file_io::WriteNewFile(path, bytes, replace, inputs); })) {
        std::cerr << "zembrit: warning: " << VisibleMessage(warning->English()) << '\n';
    }
}

// The copy kept of path before a write, said on notes; nothing without one.
void NoteKeptCopy(std::ostream& notes, const std::string& path, const std::string& copy) {
    if (!copy.empty()) {
        notes << "zembrit: " << VisibleName(path) << " as it was is kept in " << VisibleName(copy) << '\n';
    }
}

// A copy that could not be made, and how to go on without it; what names
// the write ("write it", "replace it").
ECliError NoCopyError(const roster::EBackupError& error, std::string_view what) {
    return ECliError(std::string(error.what()) + "; give --no-backup to " + std::string(what) + " without one");
}

// A ROM written as a new file, the file it replaces kept first where
// backupFolder is given, as the window's Save As and Apply Patches do.
void WriteNewRom(const std::string& path, std::span<const std::uint8_t> bytes, bool replace,
                 const std::vector<std::string>& inputs, const std::optional<std::string>& backupFolder,
                 std::ostream& notes) {
    // Must outlive the write below, which holds a pointer to it; with no folder it stays empty and
    // the pointer is null.
    std::optional<roster::TRomBackups> backups;
    if (backupFolder) {
        backups.emplace(*backupFolder);
    }
    roster::TNewRomFile written;
    try {
        written = WithCliWords(
            [&] { return roster::WriteNewRomFile(path, bytes, replace, inputs, backups ? &*backups : nullptr); });
    } catch (const roster::EBackupError& error) {
        throw NoCopyError(error, "replace it");
    }
    if (written.warning) {
        std::cerr << "zembrit: warning: " << VisibleMessage(written.warning->English()) << '\n';
    }
    NoteKeptCopy(notes, path, written.backup);
}

// KiB is used only where nothing is rounded away: 131072 gives "128 KiB", while 1500 gives "1500
// bytes". Zero also divides evenly by 1024 and is tested apart, so that it reads "0 bytes".
std::string Size(std::optional<std::uint64_t> bytes) {
    if (!bytes) {
        return "more than 2^64 bytes (not a real size)";
    }
    return *bytes % 1024 == 0 && *bytes > 0 ? std::to_string(*bytes / 1024) + " KiB"
                                            : std::to_string(*bytes) + " bytes";
}

std::string_view Yes(bool value) { return value ? "yes" : "no"; }

// Through the document the window edits, so a team is written whole, in one
// write, and records another program changed after they were read are never
// overwritten.
void SaveInPlace(const std::string& rom, const roster::TRomContents& contents, const roster::TStatsTable& edited,
                 const std::optional<std::string>& backupFolder, std::ostream& notes) {
    roster::TRomDocument document;
    // The document must hold the records as they were read before Change puts the edited ones over
    // them; the difference is what UnsavedTeams reports. The backup folder has to be set before
    // Save.
    document.Open(rom, contents);
    if (backupFolder) {
        document.SetBackups(roster::TRomBackups(*backupFolder));
    }
    document.Change("Import Table", edited);
    roster::TSaveResult result;
    try {
        result = OnRom(rom, [&] { return document.Save(document.UnsavedTeams(), false); });
    } catch (const roster::EBackupError& error) {
        throw NoCopyError(error, "write it");
    }
    // A change made by another program comes back as a result, not as an exception, so it has to
    // be tested here. Without the test the command would report an import that never reached the
    // file.
    if (!result.Saved()) {
        throw ECliError(rom + " was changed by another program while the table was read; nothing was written");
    }
    NoteKeptCopy(notes, rom, document.LastBackup());
}

}  // namespace

void RunInfo(const std::string& rom, std::ostream& out) {
    // Works on the raw image and not through JudgedRom, so a file that is too short or has no
    // header can still get a report. What depends on the header is printed only where hasMagic is
    // set.
    const TBytes file = patch::ReadRomImage(rom);
    const roster::TInesHeader header = roster::ReadInesHeader(file);
    // The width applies to the label alone, since a stream drops it after one output: "Mapper:"
    // has 7 characters and gets 7 spaces, so the values line up at column 14. The left alignment,
    // however, stays set on out.
    const auto line = [&out](std::string_view label) -> std::ostream& {
        return out << std::left << std::setw(14) << label;
    };
    line("File:") << VisibleName(rom) << '\n';
    line("Length:") << file.size() << " bytes\n";
    line("iNES magic:") << Yes(header.hasMagic) << '\n';
    if (header.hasMagic) {
        line("PRG ROM:") << Size(header.prgBytes) << '\n';
        // In an iNES header a CHR ROM size of zero means that the board has CHR RAM. A size
        // without a value is not equal to zero, so it gets only the text from Size.
        line("CHR ROM:") << Size(header.chrBytes) << (header.chrBytes == std::uint64_t{0} ? " (CHR RAM)" : "") << '\n';
        line("Mapper:") << header.mapper << '\n';
        line("NES 2.0:") << Yes(header.isNes2) << '\n';
        line("Trainer:") << Yes(header.hasTrainer) << '\n';
    }
    const bool complete = file.size() >= roster::MinimumRomSize;
    line("Records:") << (complete ? "all sixteen present" : "incomplete: the file is too short")
                     << " (they need " << roster::MinimumRomSize << " bytes)\n";
    line("CRC32 file:") << patch::FormatCrc32(patch::Crc32(file)) << '\n';
    // Two files with the same data under different headers differ in the first checksum and agree
    // in this one.
    if (header.hasMagic) {
        line("CRC32 data:") << patch::FormatCrc32(patch::Crc32(std::span(file).subspan(roster::InesHeaderSize)))
                            << " (without the 16-byte header)\n";
    }
    const roster::TRomContents contents = roster::RomContentsOfImage(file);
    // The missing header is tested first and reported whatever the length. A file with a header
    // that is too short gets no verdict, as the "Records:" line has already said why.
    if (const roster::TRomCheck check = roster::CheckRom(contents); check.headerless) {
        line("This game:") << check.Doubts() << '\n';
    } else if (complete) {
        line("This game:") << (check.LooksRight() ? "looks like a ROM of this game"
                                                   : "does not look like a ROM of this game: " + check.Doubts())
                           << '\n';
    }
    // The trainer lies between the header and the PRG ROM, so everything after it sits 512 bytes
    // further on than in a file without one.
    if (header.hasTrainer) {
        out << "warning: a 512-byte trainer precedes the PRG ROM; the stat records may not lie at "
               "the usual offsets\n";
    }
}

void RunShow(const std::string& rom, std::ostream& out) {
    const roster::TRoster loaded = LoadRoster(rom);
    bool anyOutside = false;
    for (int team = 0; team < roster::TeamCount; ++team) {
        out << (team ? "\n" : "") << roster::TeamNames[static_cast<std::size_t>(team)] << '\n';
        // This is 8 characters wide, as is the start of each row below: two spaces and a member
        // number padded to 6. Change both together or the columns shift.
        out << "  member";
        for (const roster::TStatColumn& column : roster::StatColumns) {
            // The label takes 9 places, matching the 8 for a value plus 1 for its mark in the
            // rows, so the digits end one place left of the label's last letter.
            out << std::right << std::setw(9) << column.label;
        }
        out << '\n';
        for (int member = 0; member < roster::MembersPerTeam; ++member) {
            // Each row is built apart from out so that its trailing blanks can be cut before it is
            // printed.
            std::ostringstream row;
            row << "  " << std::left << std::setw(6) << member + 1;
            for (int stat = 0; stat < roster::StatsPerFighter; ++stat) {
                const std::uint8_t value = loaded.StatsTable[static_cast<std::size_t>(roster::CellIndex(team, member, stat))];
                const bool outside = !roster::StatColumns[static_cast<std::size_t>(stat)].Holds(value);
                // Remembers a mark in any team, so the footnote appears once at the end, and only
                // if there is a star to explain.
                anyOutside = anyOutside || outside;
                // Without the cast the byte would be printed as a character, not a number.
                row << std::right << std::setw(8) << static_cast<int>(value) << (outside ? '*' : ' ');
            }
            std::string text = row.str();
            // The last column leaves a blank where it has no star. The member number is always in
            // the row, so the search finds a character to stop at.
            text.erase(text.find_last_not_of(' ') + 1);
            out << text << '\n';
        }
    }
    if (anyOutside) {
        out << "\n* outside the editor's range for its column; the editor shows its maximum, and keeps the stored "
               "value unless that field is edited\n";
    }
}

bool RunDiff(const std::string& a, const std::string& b, std::optional<TTableFormat> format, bool anyRom,
             std::ostream& out) {
    // Returns the table by value, so it outlives the judged ROM, which is local to the lambda.
    const auto judged = [anyRom](const std::string& rom) {
        const roster::TJudgedRom read = JudgedRom(rom);
        RequireThisGame(rom, read.check, anyRom, "give --any-rom to compare it anyway");
        return read.Stats();
    };
    // Both files are read and judged before the first output, so a refusal of the second one does
    // not leave half a report on out.
    const roster::TStatsTable first = judged(a);
    const roster::TStatsTable second = judged(b);
    // An empty format compares unequal to Csv, so the plain text form gets no heading.
    if (format == TTableFormat::Csv) {
        out << "team,member,stat,a,b\n";
    }
    bool differs = false;
    for (int cell = 0; cell < roster::CellCount; ++cell) {
        const auto i = static_cast<std::size_t>(cell);
        if (first[i] == second[i]) {
            continue;
        }
        // Cells run by team, then member, then stat. Cell CellsPerTeam + StatsPerFighter is thus
        // in the second team: the remainder within the team is StatsPerFighter, which gives member
        // 2, and the remainder within the member is 0, the first column.
        const std::string_view team = roster::TeamNames[i / roster::CellsPerTeam];
        const int member = cell % roster::CellsPerTeam / roster::StatsPerFighter + 1;
        const std::string_view stat = roster::StatColumns[i % roster::StatsPerFighter].field;
        // Widened to int so that the streams below print numbers; a byte would come out as a
        // character.
        const int from = first[i], to = second[i];
        if (!format) {
            out << team << ' ' << member << ' ' << stat << ": " << from << " -> " << to << '\n';
        } else if (*format == TTableFormat::Csv) {
            out << team << ',' << member << ',' << stat << ',' << from << ',' << to << '\n';
        } else {
            // differs still tells here whether an earlier cell was printed: the first difference
            // opens the array and later ones put a comma before themselves. It must therefore be
            // set only after this output.
            out << (differs ? ",\n  " : "[\n  ") << "{\"team\": \"" << team << "\", \"member\": " << member
                << ", \"stat\": \"" << stat << "\", \"a\": " << from << ", \"b\": " << to << '}';
        }
        differs = true;
    }
    // With no difference the opening bracket was never printed, so the empty array is written
    // whole here.
    if (format == TTableFormat::Json) {
        out << (differs ? "\n]\n" : "[]\n");
    }
    return differs;
}

void RunExport(const std::string& rom, TTableFormat format, const std::optional<std::string>& outFile, bool force,
               std::ostream& out) {
    // The ROM is passed as an input, so that it cannot be named as the output, even with force.
    if (outFile) {
        CheckOutput(*outFile, force, {rom});
    }
    // The whole table is made before anything is written, so a ROM that is refused leaves neither
    // a file nor partial output.
    const std::string text = table::ExportTable(LoadRoster(rom).StatsTable, format);
    if (!outFile) {
        out << text;
        return;
    }
    WriteNewFile(*outFile, file_io::AsBytes(text), force, {rom});
}

void RunImport(const std::string& rom, const std::string& tableFile, const TImportOptions& options, std::ostream& out,
               std::ostream& notes) {
    const std::optional<std::string>& outFile = options.outFile;
    const bool force = options.force;
    if (outFile) {
        // Both files the command reads are listed, so the output can replace neither the ROM nor
        // the table.
        CheckOutput(*outFile, force, {rom, tableFile});
    }
    const roster::TJudgedRom judged = JudgedRom(rom);
    const roster::TRomContents& contents = judged.contents;
    // Comes before the table is read, so a doubtful ROM is reported even if the table has errors
    // of its own.
    RequireThisGame(rom, judged.check, options.anyRom, "nothing was written (give --any-rom to import into it anyway)");
    const table::TImportedTable imported = table::ImportTableFile(tableFile, tableFile, judged.Stats(), judged.Stats());
    // A new file is written even if the table changes nothing, since the caller asked for that
    // file. An import into the ROM itself is skipped in that case, and so is its backup.
    if (outFile) {
        // As the window's Save As writes a new file.
        roster::TRomDocument document;
        document.Open(rom, contents);
        if (options.backupFolder) {
            document.SetBackups(roster::TRomBackups(*options.backupFolder));
        }
        document.Change("Import Table", imported.stats);
        roster::TSaveAsResult result;
        try {
            // OnRom is the inner wrapper and rewords EInOutError with the ROM's name; WithCliWords
            // outside it handles an output that exists. EBackupError has to get past both to reach
            // the catch below.
            result = WithCliWords([&] { return OnRom(rom, [&] { return document.SaveAs(*outFile, force); }); });
        } catch (const roster::EBackupError& error) {
            throw NoCopyError(error, "replace it");
        }
        if (!result.Saved()) {
            throw ECliError(rom + " was changed by another program while the table was read; nothing was written");
        }
        for (const text::TMessage& note : result.notes) {
            std::cerr << "zembrit: warning: " << VisibleMessage(note.English()) << '\n';
        }
        NoteKeptCopy(notes, *outFile, result.backup);
    } else if (!imported.changed.empty()) {
        SaveInPlace(rom, contents, imported.stats, options.backupFolder, notes);
    }
    // Reached only when the write succeeded or none was needed. The first number counts the
    // table's records, including those equal to what the ROM already held.
    out << imported.rows << " records imported, " << imported.changed.size() << " of them changed\n";
}

void RunPatch(const std::string& original, const std::string& edited, TPatchFormat format,
              const std::string& patchFile, bool force, std::ostream& out, std::ostream& warnings) {
    CheckOutput(patchFile, force, {original, edited});
    patch::TWrittenPatch written;
    try {
        written = WithCliWords([&] { return patch::WritePatchFile(format, original, edited, edited, patchFile, force); });
    } catch (const patch::EPatchNotReproduced&) {
        // Caught ahead of EPatchError so that its own message is used even where one type derives
        // from the other.
        throw ECliError("the patch made does not reproduce " + edited + "; nothing was written");
    } catch (const patch::EPatchError& error) {
        throw ECliError(error.what());
    }
    if (written.warning) {
        std::cerr << "zembrit: warning: " << VisibleMessage(written.warning->English()) << '\n';
    }
    out << "wrote " << VisibleName(patchFile) << " (" << written.size << " bytes)\n";
    // Not a failure: the patch is already written and reported by now, and the warning only
    // follows it.
    if (written.identical) {
        warnings << "zembrit: warning: " << VisibleName(original) << " and " << VisibleName(edited)
                 << " are identical; the patch changes nothing\n";
    }
}

bool RunApply(const std::vector<std::string>& patches, const std::string& rom, const TApplyOptions& options,
              std::ostream& out, std::ostream& notes) {
    // The patches and the ROM are all inputs, so the output can replace none of them.
    std::vector<std::string> inputs = patches;
    inputs.push_back(rom);
    if (options.outFile) {
        CheckOutput(*options.outFile, options.force, inputs);
    }
    // Patches and ROM are read in full before any is applied, so an unreadable last patch stops
    // the command before there is a result.
    std::vector<patch_stack::TPatchInput> read;
    for (const std::string& patch : patches) {
        read.push_back({patch, patch::ReadPatchFile(patch)});
    }
    const TBytes source = patch::ReadRomImage(rom);
    // A preview's result is no file: it is named as the result, never as the base.
    const std::string resultName = options.outFile.value_or("the result");
    patch_stack::TStackOutcome outcome;
    try {
        // The two options are matched by position and both are bool, so swapping them would still
        // compile.
        outcome = patch_stack::StackPatches(source, read, {options.inOrder, options.ignoreChecksum}, resultName);
    } catch (const patch::EPatchError& error) {
        throw ECliError(std::string(error.what()) + "; nothing was written");
    }
    // The preview returns before any of the notes below, so the report has to carry conflicts and
    // mismatches itself. Its return value follows the same Blocked test as a real run, so a
    // preview foretells whether these patches would be held back.
    if (!options.outFile) {
        WriteApplyPreview(outcome, rom, options.inOrder, options.format, out);
        return !patch_stack::Blocked(outcome);
    }
    for (std::size_t i = 0; i < outcome.patches.size(); ++i) {
        using enum patch_stack::TBaseCheck::TStatus;
        const patch_stack::TAppliedPatch& patch = outcome.patches[i];
        // A patch in any other state gets no line. A plain Mismatch goes without "note: " because
        // it is a reason for refusal, while the other two are remarks on a patch that can still be
        // applied.
        if (patch.base.status == Mismatch || patch.base.status == MismatchIgnored ||
            patch.base.status == MatchesWithoutHeader) {
            notes << "zembrit: " << (patch.base.status == Mismatch ? "" : "note: ")
                  << VisibleMessage(
                         patch_stack::BaseText(patch, BaseName(outcome, i, rom, options.inOrder)).English())
                  << '\n';
        }
    }
    for (const patch_stack::TConflict& conflict : outcome.conflicts) {
        notes << "zembrit: " << VisibleMessage(patch_stack::ConflictText(outcome, conflict).English()) << '\n';
    }
    // Tested after the loops above, so the reasons for a refusal are already on notes when this
    // closing line follows.
    if (patch_stack::Blocked(outcome)) {
        // Conflicts decide which advice is given: if there are both a conflict and a mismatch,
        // only the advice on conflicts appears, and --ignore-checksum is named only where no
        // patches conflict.
        notes << "zembrit: nothing was written ("
              << (outcome.conflicts.empty()
                      ? "give --ignore-checksum to apply it anyway"
                      : "leave one of the conflicting patches out, or give --in-order where each patch was made for "
                        "the result of the one before; in order, a later patch's bytes replace an earlier one's "
                        "without a word")
              << ")\n";
        return false;
    }
    // The result and the judgement are dereferenced from here on, so this must stay behind the
    // Blocked test.
    WriteNewRom(*options.outFile, *outcome.result, options.force, inputs, options.backupFolder, notes);
    out << "wrote " << VisibleName(*options.outFile) << " (" << outcome.result->size() << " bytes)\n";
    // The verdict comes after the write and does not undo it: a result that does not look like
    // this game gets a warning on notes instead of a line on out, and the command still returns
    // true.
    const std::string judgement = VisibleMessage(patch_stack::JudgementText(*outcome.judgement).English());
    (outcome.judgement->LooksRight() ? out : notes) << (outcome.judgement->LooksRight() ? "" : "zembrit: warning: ")
                                                     << judgement << '\n';
    return true;
}

}  // namespace cli
