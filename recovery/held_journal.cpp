/*
 * Pairs each journal file with a lock file of the same stem, so that holding the lock marks the
 * journal as taken. Claim and Orphans both get their lock through Held, and the THeldJournal they
 * build keeps it until it is destroyed. Write and Clear touch only the journal file and leave the
 * lock in place between them. At destruction, whether a journal is still there decides if the lock
 * file stays beside it.
 */
#include "recovery/held_journal.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "file_io/data_folder.h"
#include "file_io/file_path.h"
#include "file_io/in_out_error.h"
#include "file_io/new_file.h"
#include "file_io/whole_file.h"

#ifdef _WIN32
#include <process.h>
#define ZEMBRIT_PROCESS_ID _getpid()
#else
#include <unistd.h>
#define ZEMBRIT_PROCESS_ID ::getpid()
#endif

namespace recovery {
namespace {

constexpr std::string_view JournalExtension = ".journal";
constexpr std::string_view LockExtension = ".lock";

// Looks at the name itself and follows no link, so a dangling link counts as present. So does a
// path whose status cannot be read, since only not_found answers false.
bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::symlink_status(file_io::FilePath(path), error).type() !=
           std::filesystem::file_type::not_found;
}

// A file already gone or one that cannot be removed is passed over, so the destructor and Clear
// report neither.
void RemoveIfThere(const std::string& path) {
    std::error_code error;
    std::filesystem::remove(file_io::FilePath(path), error);
}

// The lock file at path held, made where missing; nothing where another
// editor holds it.
std::unique_ptr<file_io::TFile> Held(const std::string& path) {
    if (!Exists(path)) {
        try {
            static_cast<void>(file_io::PublishNewFile(path, {}, false));
        } catch (const file_io::EOutputExists&) {
            // another editor made it meanwhile: whoever holds it, holds it
        }
    }
    // Making the file and holding it are separate steps: whichever editor made it, the hold alone
    // decides whose it is.
    auto lock = std::make_unique<file_io::TFile>(path, file_io::TFile::Access::ReadOnly);
    try {
        // Waits no time at all, so a lock held elsewhere is answered at once and Orphans can go on
        // to the next journal.
        lock->HoldOtherWriters(std::chrono::milliseconds(0));
    } catch (const file_io::EInOutError& error) {
        // Only a lock held elsewhere turns into null. Other failures are thrown on: Claim passes
        // them up, Orphans skips that journal.
        if (error.ErrorCode() == file_io::ErrFileLocked) return nullptr;
        throw;
    }
    return lock;
}

}  // namespace

std::string THeldJournal::StandardFolder() {
    const std::string data = file_io::ProgramDataFolder();
    // An empty data folder is handed back as it is; joining it would give a relative "recovery" in
    // whatever folder is current.
    return data.empty() ? data : file_io::PathIn(data, "recovery");
}

THeldJournal::THeldJournal(std::string journalPath, std::string lockPath,
                           std::unique_ptr<file_io::TFile> lock)
    : journalPath_(std::move(journalPath)),
      lockPath_(std::move(lockPath)),
      lock_(std::move(lock)) {}

THeldJournal::~THeldJournal() {
    const bool journalLeft = Exists(journalPath_);
    // Closed before the removal below, since Windows can refuse to delete a file that is still
    // open.
    lock_.reset();
    if (!journalLeft) {
        RemoveIfThere(lockPath_);
    }
}

std::unique_ptr<THeldJournal> THeldJournal::Claim(const std::string& folder) {
    std::error_code error;
    // A failure is not reported here: without the folder, Held cannot make the lock file and
    // throws instead.
    std::filesystem::create_directories(file_io::FilePath(folder), error);
    // A name no journal has had: the time, this process and a count, so that
    // neither a reused process number nor two claims at once meet.
    static std::atomic<unsigned> claims{0};
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    for (unsigned attempt = 0;; ++attempt) {
        // For instance "1700000000000-4321-0", with ".journal" and ".lock" added to it. The count
        // rises on each pass, so a retry gets a new name though the time stays the same.
        const std::string id = std::to_string(now) + "-" + std::to_string(ZEMBRIT_PROCESS_ID) +
                               "-" + std::to_string(claims++);
        const std::string journal = file_io::PathIn(folder, id + std::string(JournalExtension));
        const std::string lockPath = file_io::PathIn(folder, id + std::string(LockExtension));
        if (Exists(journal) || Exists(lockPath)) {
            continue;
        }
        std::unique_ptr<file_io::TFile> lock = Held(lockPath);
        if (lock) {
            return std::unique_ptr<THeldJournal>(
                new THeldJournal(journal, lockPath, std::move(lock)));
        }
        if (attempt > 100) {
            throw file_io::EInOutError(file_io::ErrFileLocked);
        }
    }
}

std::vector<THeldJournal::TOrphan> THeldJournal::Orphans(const std::string& folder) {
    std::vector<TOrphan> orphans;
    std::error_code error;
    std::filesystem::directory_iterator entries(file_io::FilePath(folder), error);
    if (error) {
        return orphans;  // no folder: no journal
    }
    // Names are gathered before any lock is taken, because Held may add lock files to the folder,
    // and whether a running directory_iterator sees those is unspecified.
    std::vector<std::string> names;
    for (const std::filesystem::directory_entry& entry : entries) {
        const std::string name = file_io::PathText(entry.path().filename());
        // The longer-than check leaves out a file named just ".journal", whose id would be empty.
        // Links and directories are left out by the type check.
        if (name.size() > JournalExtension.size() && name.ends_with(JournalExtension) &&
            entry.symlink_status(error).type() == std::filesystem::file_type::regular) {
            names.push_back(name.substr(0, name.size() - JournalExtension.size()));
        }
    }
    for (const std::string& id : names) {
        const std::string journalPath = file_io::PathIn(folder, id + std::string(JournalExtension));
        const std::string lockPath = file_io::PathIn(folder, id + std::string(LockExtension));
        // Asked before Held, which makes a missing lock file; afterwards the two cases could not
        // be told apart.
        const bool lockWasThere = Exists(lockPath);
        std::unique_ptr<file_io::TFile> lock;
        std::optional<TJournal> journal;
        try {
            lock = Held(lockPath);
            if (!lock) {
                continue;  // its editor runs
            }
            // Read once held: its editor may have cleared it just before.
            const file_io::TBytes bytes = file_io::ReadWholeFile(
                journalPath, MostJournalText, text::TMessage::Verbatim("a journal"));
            journal = ParseJournal(
                std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        } catch (const std::exception&) {
            // gone, unreadable or too large: nothing to recover from it
        }
        if (!journal) {
            // No journal of ours, left as it is, and no lock of ours beside it.
            lock.reset();
            if (!lockWasThere) RemoveIfThere(lockPath);
            continue;
        }
        // The lock moves into the result, so the journal stays held for as long as the caller
        // keeps this entry.
        orphans.push_back({std::unique_ptr<THeldJournal>(
                               new THeldJournal(journalPath, lockPath, std::move(lock))),
                           std::move(*journal)});
    }
    std::sort(orphans.begin(), orphans.end(),
              [](const TOrphan& a, const TOrphan& b) { return a.journal.time > b.journal.time; });
    return orphans;
}

void THeldJournal::Write(const TJournal& journal) {
    const std::string text = JournalText(journal);
    static_cast<void>(file_io::PublishNewFile(journalPath_, file_io::AsBytes(text), true));
}

void THeldJournal::Clear() {
    // The lock stays held, so a later Write can use the same path again.
    RemoveIfThere(journalPath_);
}

}  // namespace recovery
