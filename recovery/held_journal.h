// The journals in the recovery folder, one per running editor. An editor
// holds its journal's lock file for as long as it runs, so a journal whose
// lock nobody holds is an orphan: its editor closed, crashed or was killed
// before it saved. Two editors never take each other's journals: taking an
// orphan holds its lock too, until the user has decided about it.
//
// The lock file stays open for the editor's life, the one file that does:
// the system lets its hold go when the process ends, however it ends.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "file_io/file.h"
#include "recovery/journal.h"

namespace recovery {

class THeldJournal {
public:
    // The recovery folder in the program's data folder; empty where there is none.
    static std::string StandardFolder();

    // A fresh journal of this editor's in folder, which is made where
    // missing; it holds nothing until Write. Throws EInOutError or
    // EFileError where the folder or the lock cannot be made.
    static std::unique_ptr<THeldJournal> Claim(const std::string& folder);

    struct TOrphan {
        std::unique_ptr<THeldJournal> held;
        TJournal journal;
    };
    // The journals in folder that no running editor holds, each held now,
    // newest first; a file that is no journal is passed over and left.
    static std::vector<TOrphan> Orphans(const std::string& folder);

    THeldJournal(const THeldJournal&) = delete;
    THeldJournal& operator=(const THeldJournal&) = delete;
    // Lets the hold go; the lock file goes too where no journal remains.
    ~THeldJournal();

    // Replaces the journal, whole or not at all, as a new file is written
    // (file_io/new_file.h): synced, so it outlives a power failure too. A
    // front end writes it a few times a second at most, never at every
    // keystroke. Throws as a new file's write does.
    void Write(const TJournal& journal);
    // No journal: nothing is unsaved, or the user discarded it.
    void Clear();
    const std::string& JournalPath() const { return journalPath_; }

private:
    THeldJournal(std::string journalPath, std::string lockPath,
                 std::unique_ptr<file_io::TFile> lock);

    std::string journalPath_;
    std::string lockPath_;
    std::unique_ptr<file_io::TFile> lock_;
};

}  // namespace recovery
