// An open ROM as every front end edits it: its path, the records as edited,
// the records as the file held them when last read or written here, and the
// history of changes.
//
// A team is unsaved while its records differ from the file's, or while a
// failed save leaves unknown whether they reached the disk. A save first
// makes the backup, then reads the span back, compares it and writes it
// with nothing slow between: one write call of the span that covers the
// teams asked for (the records lie in one 248-byte span), so that after a
// crash each team is whole, old or new, and no other byte changes. A span
// that differs from the file as last read or written here was changed by
// another program, and the caller decides (the document never asks). A file
// whose size or header is no longer the one opened is never written. Every
// change is one step of history that Undo and Redo take back and forward;
// a new change drops what Redo could bring back, and a save closes the
// step being typed.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "roster/rom_backups.h"
#include "roster/rom_check.h"
#include "roster/roster.h"
#include "text/message.h"

namespace roster {

// Where team's records and the bytes after each of them lie in the span.
constexpr std::uint32_t TeamSpanStart(int team) {
    return static_cast<std::uint32_t>(team) * MembersPerTeam * RecordStride;
}
constexpr std::uint32_t TeamSpanEnd(int team) {
    return std::min(TeamSpanStart(team + 1), RecordSpanSize);
}

// A save refused because the file is no longer the one opened (another
// program replaced it, cut it short, or took its header off); nothing was
// written and the edits are kept.
class ERomReplaced : public text::EMessageError {
public:
    using text::EMessageError::EMessageError;
};

// A save that failed in a step of the file's: what() names the file, what
// went wrong, and whether anything may have been written.
class ESaveError : public text::EMessageError {
public:
    using text::EMessageError::EMessageError;
};

// A save into a ROM opened from an archive, refused: Save As is the way.
class ERomInArchive : public text::EMessageError {
public:
    using text::EMessageError::EMessageError;
};

struct TSaveResult {
    // Teams in the span whose bytes another program changed since the file
    // was last read or written here; nothing was written. Empty after a save.
    // Told to overwrite, a save writes these teams' records as the document
    // has them too, so that the file holds what a window shows.
    std::vector<int> changedOutside;

    bool Saved() const { return changedOutside.empty(); }
};

// The file as edited, for a new file or a copy to play.
struct TEditedImage {
    std::vector<std::uint8_t> bytes;
    // Teams whose records another program changed in the file since it was
    // last read or written here, as a save reports them; bytes holds the
    // document's records for them too.
    std::vector<int> changedOutside;
    // Set when the file is gone (moved or deleted by another program) and
    // bytes are the file as this document last read or wrote it.
    std::optional<text::TMessage> fromMemory;
};

struct TSaveAsResult {
    // As TSaveResult's: nothing was written unless told to overwrite.
    std::vector<int> changedOutside;
    // WriteNewFile's warning, or the note that the open file was gone.
    std::vector<text::TMessage> notes;
    // The copy kept of a file the new one replaced, or empty.
    std::string backup;

    bool Saved() const { return changedOutside.empty(); }
};

// A save of teams planned against the span as the file holds it now, for a
// caller that writes the bytes itself (the web page writes through the
// browser's file handle, with waits between): nothing counts as saved until
// the caller says the bytes were written, and what counts as saved then is
// what was written, whatever was edited meanwhile.
struct TPlannedSave {
    // As TSaveResult's: unless the plan was told to overwrite, nothing is
    // to be written while it is not empty.
    std::vector<int> changedOutside;
    // The teams whose records bytes hold (those asked for and, told to
    // overwrite, those another program changed between them).
    std::vector<int> teams;
    // Where bytes go in the file, in one write.
    std::uint64_t offset = 0;
    std::vector<std::uint8_t> bytes;
    // The span as the file holds it once bytes are written.
    TRecordSpan span{};

    bool Writes() const { return !bytes.empty(); }
};

class TRomDocument {
public:
    // Opens the file whose contents a caller read and accepted: the records
    // as read become both the edited and the file's; the history is empty.
    void Open(const std::string& path, const TRomContents& contents);
    // Opens the ROM entry of the archive at path (roster/archived_rom.h;
    // entry empty for a gzip file), which contents hold whole. Nothing is
    // ever written into the archive: Save and PlanSave refuse (ERomInArchive),
    // and SaveAs writes the edits to a ROM of their own, which the document
    // goes on with.
    void OpenArchived(const std::string& path, const std::string& entry, const TRomContents& contents);
    bool IsOpen() const { return !path_.empty(); }
    bool IsArchived() const { return archived_; }
    const std::string& ArchivedEntry() const { return archivedEntry_; }
    // ERomInArchive where the document holds an archive's ROM.
    void RequireNotArchived() const;

    const std::string& Path() const { return path_; }
    const TStatsTable& Stats() const { return stats_; }
    // The records a comparison and a revert take as the unedited game's: the
    // file as first opened here (a reload or another open of the same file
    // keeps them, another file replaces them), or those of an original ROM
    // the user chose.
    const TStatsTable& Original() const { return original_; }
    void SetOriginal(const TStatsTable& original) { original_ = original; }
    // The file's size when last opened.
    std::uint64_t FileSize() const { return fileSize_; }
    // The records as the file held them when last read or written here.
    TStatsTable FileStats() const;
    std::vector<int> UnsavedTeams() const;

    // Sets cells to the values of after where they differ, as one step named
    // name (one of roster/step_names.h). A change whose mergeKey is
    // not empty and equal to the last step's joins that step while it is
    // open, so that typing into one field is one step. Returns whether any
    // value changed.
    bool Change(const text::TMessage& name, const TStatsTable& after, const std::string& mergeKey = {});
    // Ends the joining of changes into the last step.
    void CloseStep() { mergeOpen_ = false; }
    // A value typed into cell's field, every front end's rule: stored
    // clamped to its column, never wrapped ("300" in HP is 255, not 44), and
    // every change to one field while it keeps the focus one step, named
    // after the field (FieldStepName), until CloseStep. Returns whether the
    // value changed.
    bool TypeIntoField(int cell, std::int64_t value);

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < history_.size(); }
    // The names of the steps Undo and Redo would take; empty when none.
    text::TMessage UndoName() const;
    text::TMessage RedoName() const;
    // The lowest cell the step changed, for showing its team; nothing when
    // there was no step.
    std::optional<int> Undo();
    std::optional<int> Redo();

    // Before the first write into each file, for as long as the document
    // lives, a copy of the file as it was is kept there; without backups
    // none is made.
    void SetBackups(std::optional<TRomBackups> backups) { backups_ = std::move(backups); }
    const std::optional<TRomBackups>& Backups() const { return backups_; }
    // The open file is written without a copy for as long as the document
    // lives: the user's answer when the copy cannot be made.
    void ForgoBackup() { TakeBackup(std::string()); }
    // For a front end that keeps its copies itself (the web page): whether
    // the open file still wants one before its first write, and that it
    // has one now, or none by the user's choice (an empty name).
    bool NeedsBackup() const { return !backupOf_.contains(path_); }
    void TakeBackup(std::string backup) { backupOf_.emplace(path_, std::move(backup)); }
    // The copy the last save kept, or empty.
    const std::string& LastBackup() const { return lastBackup_; }
    // The copy kept of the open file in this document's life, or empty.
    std::string BackupOfFile() const;

    // Saves teams (each 0..3) as described above. Unless overwrite, a span
    // another program changed is reported and nothing is written. Another
    // save of the file by an editor or zembrit is waited for (a few seconds
    // at most; then ESaveError "... saving this file ..."). Throws
    // ERomReplaced or EBackupError, nothing written; or ESaveError, the
    // teams then still unsaved.
    TSaveResult Save(const std::vector<int>& teams, bool overwrite);

    // Save's check and bytes without its backup or write: the file is read
    // now (ERomReplaced, or as a read does), the records are the ones edited
    // now. Then exactly one of TakeWritten, once the bytes are in the file,
    // or TakeUnknownWrite, when a write failed or may have been cut short.
    TPlannedSave PlanSave(const std::vector<int>& teams, bool overwrite) const;
    // The plan's bytes are the file's: its teams are saved as written, and
    // stay unsaved where they were edited since the plan was made.
    void TakeWritten(const TPlannedSave& plan);
    // The plan's teams stay unsaved, and either their old bytes or the
    // plan's are no other program's change at the next save.
    void TakeUnknownWrite(const TPlannedSave& plan);

    // The file as edited: its bytes as it holds them now, every record as
    // the document has it, and the teams another program changed meanwhile.
    // Where the file is gone, the bytes it held when last read or written
    // here, if the document holds them. Throws ERomReplaced where the file is
    // no longer the one opened, or as a read does.
    TEditedImage EditedImage() const;
    // The teams another program changed in fileNow, what the file holds now
    // (TEditedImage's changedOutside), checked as EditedImage checks the file
    // it reads: for a front end that reads the file itself.
    std::vector<int> ChangedOutsideIn(std::span<const std::uint8_t> fileNow) const;

    // Writes the file as edited, every team, to path, a new file that
    // replaces an existing one only with replace, and goes on with it: its
    // path, and the records as written as the file's, while the history
    // stays. The open file is left as it is. Where another program changed
    // records in it meanwhile, nothing is written unless overwrite. With
    // backups and unless withoutBackup, a file replaced is kept first
    // (EBackupError, nothing written, when it cannot be). Throws
    // ERomReplaced, nothing written, where the open file is no longer the
    // one opened; otherwise as file_io::WriteNewFile does.
    TSaveAsResult SaveAs(const std::string& path, bool replace, bool overwrite = false, bool withoutBackup = false);

    // Reads the file anew: what it holds becomes the records, edited and
    // the file's, and the history starts afresh. Throws EInOutError and
    // then changes nothing.
    void Reload();

private:
    struct TCellChange {
        int cell;
        std::uint8_t before;
        std::uint8_t after;
    };
    struct TStep {
        text::TMessage name;
        std::string mergeKey;
        std::vector<TCellChange> cells;
    };

    // The file's size, first bytes and span as it holds them now, or
    // ERomReplaced when they are no longer those of the file opened.
    TRecordSpan ReadCheckedSpan() const;
    TPlannedSave PlanAgainst(const TRecordSpan& onDisk, const std::vector<int>& teams, bool overwrite) const;
    // ERomReplaced unless size and header are those opened.
    void RequireOpenedSize(std::uint64_t size) const;
    void RequireOpenedHeader(std::span<const std::uint8_t> header) const;
    text::TMessage FileName() const;
    void TakeFileBytes(const TRecordSpan& span, const std::vector<int>& teams);
    // Whether team's bytes in onDisk are the file's as known here, or those
    // a failed save may have left.
    bool KnownBytes(const TRecordSpan& onDisk, int team) const;

    std::string path_;
    TStatsTable stats_{};
    TStatsTable original_{};
    std::uint64_t fileSize_ = 0;
    std::vector<std::uint8_t> header_;
    // The whole file as last read or written here, where it was small
    // enough to hold; empty otherwise.
    std::vector<std::uint8_t> image_;
    // Opened from an archive: image_ holds the ROM, path_ the archive.
    bool archived_ = false;
    std::string archivedEntry_;
    // The span as the file held it when last read or written here.
    TRecordSpan file_{};
    // Per team, the span a failed save may or may not have written: the
    // team stays unsaved until a save or a reload settles it.
    std::array<std::optional<TRecordSpan>, TeamCount> uncertain_{};
    std::vector<TStep> history_;
    std::size_t done_ = 0;  // steps of history_ in effect
    bool mergeOpen_ = false;
    std::optional<TRomBackups> backups_;
    // Each file written in the document's life, with its copy (empty when
    // the user chose to go without).
    std::map<std::string, std::string> backupOf_;
    std::string lastBackup_;
};

}  // namespace roster
