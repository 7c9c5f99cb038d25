// An open ROM as every front end edits it: its path, the records as edited,
// the records as the file held them when last read or written here, and the
// history of changes.
//
// A team is unsaved while its records differ from the file's. A save writes
// the teams asked for as one write call of the span that covers them (the
// records lie in one 248-byte span), the bytes between and around them as
// read back just before: after a crash each team is whole, old or new, and
// no other byte changes. Before writing, the span read back is compared with
// the file as last read or written; a difference is another program's, and
// the caller decides (the document never asks). After a failed save the
// saved teams' bytes are read anew, so the document's idea of the file is
// what the file holds. Every change is one step of history that Undo and
// Redo take back and forward; a new change drops what Redo could bring back.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "roster/rom_backups.h"
#include "roster/rom_check.h"
#include "roster/roster.h"

namespace roster {

// Where team's records and the bytes after each of them lie in the span.
constexpr std::uint32_t TeamSpanStart(int team) {
    return static_cast<std::uint32_t>(team) * MembersPerTeam * RecordStride;
}
constexpr std::uint32_t TeamSpanEnd(int team) {
    return std::min(TeamSpanStart(team + 1), RecordSpanSize);
}

struct TSaveResult {
    // Teams in the span whose bytes another program changed since the file
    // was last read or written here; nothing was written. Empty after a save.
    std::vector<int> changedOutside;

    bool Saved() const { return changedOutside.empty(); }
};

class TRomDocument {
public:
    // Opens the file whose contents a caller read and accepted: the records
    // as read become both the edited and the file's; the history is empty.
    void Open(const std::string& path, const TRomContents& contents);
    bool IsOpen() const { return !path_.empty(); }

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
    // name ("HP of Wrestler 1", "Import Table"). A change whose mergeKey is
    // not empty and equal to the last step's joins that step while it is
    // open, so that typing into one field is one step. Returns whether any
    // value changed.
    bool Change(const std::string& name, const TStatsTable& after, const std::string& mergeKey = {});
    // Ends the joining of changes into the last step.
    void CloseStep() { mergeOpen_ = false; }

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < history_.size(); }
    // The names of the steps Undo and Redo would take; empty when none.
    std::string UndoName() const;
    std::string RedoName() const;
    // The lowest cell the step changed, for showing its team; nothing when
    // there was no step.
    std::optional<int> Undo();
    std::optional<int> Redo();

    // Before the first write into each file, for as long as the document
    // lives, a copy of the file as it was is kept there; without backups
    // none is made.
    void SetBackups(std::optional<TRomBackups> backups) { backups_ = std::move(backups); }
    // The copy the last save kept, or empty.
    const std::string& LastBackup() const { return lastBackup_; }

    // Saves teams (each 0..3) as described above. Unless overwrite, a span
    // another program changed is reported and nothing is written. Throws
    // EInOutError, the document then holding what the file holds; or
    // EBackupError, nothing written.
    TSaveResult Save(const std::vector<int>& teams, bool overwrite);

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
        std::string name;
        std::string mergeKey;
        std::vector<TCellChange> cells;
    };

    TRecordSpan ReadSpan() const;
    void TakeFileBytes(const TRecordSpan& span, const std::vector<int>& teams);

    std::string path_;
    TStatsTable stats_{};
    TStatsTable original_{};
    std::uint64_t fileSize_ = 0;
    // The span as the file held it when last read or written here.
    TRecordSpan file_{};
    std::vector<TStep> history_;
    std::size_t done_ = 0;  // steps of history_ in effect
    bool mergeOpen_ = false;
    std::optional<TRomBackups> backups_;
    std::set<std::string> backedUp_;
    std::string lastBackup_;
};

}  // namespace roster
