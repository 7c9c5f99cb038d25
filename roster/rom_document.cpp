/*
 * Keeps three views of the sixteen records: the edited values in stats_, the file's last known
 * bytes in file_, and, per team, bytes that a failed write may have left in uncertain_. Edits
 * enter through Change, which sets stats_ and records old and new cell values for Undo and Redo.
 * Saving compares a fresh read of the disk with the last two views, lays the edited records over
 * that read and writes one contiguous piece. The known bytes move forward only after the write has
 * succeeded, so a failure leaves teams unsaved. SaveAs builds a whole image instead and then moves
 * the document to the new path.
 */
#include "roster/rom_document.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "file_io/file.h"
#include "file_io/file_path.h"
#include "file_io/in_out_error.h"
#include "file_io/whole_file.h"
#include "roster/archived_rom.h"
#include "roster/field_text.h"
#include "roster/new_rom_file.h"
#include "roster/step_names.h"
#include "roster/rom_image.h"
#include "roster/stats_io.h"

namespace roster {
namespace {

// How long a save waits for another's to end: a save holds its file for
// milliseconds, or a second or two while it copies a large ROM to a slow disk.
constexpr std::chrono::milliseconds SaveHoldWait{5000};

// Compares the bytes after each record as well as the records. With 4 members, a stride of 16 and
// a span of 248 bytes, team 1 is bytes 64 to 127; team 3 is 192 to 247, 8 bytes shorter because
// the span ends with the last record.
bool SameTeamBytes(const TRecordSpan& a, const TRecordSpan& b, int team) {
    return std::equal(a.begin() + TeamSpanStart(team), a.begin() + TeamSpanEnd(team), b.begin() + TeamSpanStart(team));
}

}  // namespace

// The missing span is refused before any member changes, so that failure leaves the open document
// as it was. Backups already noted in backupOf_ survive, so opening the same path again does not
// ask for a second copy.
void TRomDocument::Open(const std::string& path, const TRomContents& contents) {
    if (!contents.recordSpan) {
        throw file_io::EInOutError(file_io::ErrReadBeyondEnd);
    }
    // Reload passes path_ itself as path, so the name is copied before path_ is touched.
    std::string name = path;
    file_ = *contents.recordSpan;
    stats_ = RecordsIn(file_, FirstRecordOffset);
    // Must be tested while path_ still names the previous file: the same path keeps original_,
    // another path replaces it.
    if (name != path_) {
        original_ = stats_;
    }
    path_.swap(name);
    fileSize_ = contents.fileSize;
    header_ = contents.headerBytes;
    image_ = contents.image ? *contents.image : std::vector<std::uint8_t>();
    uncertain_ = {};
    history_.clear();
    done_ = 0;
    mergeOpen_ = false;
    archived_ = false;
    archivedEntry_.clear();
}

// Needs the whole image, not just the records, because EditedImage has no file on disk to take the
// other bytes from. The archive marks are set after Open, which clears them; for the same reason
// entry must not refer to this document's own archivedEntry_.
void TRomDocument::OpenArchived(const std::string& path, const std::string& entry, const TRomContents& contents) {
    if (!contents.image) {
        throw file_io::EInOutError(file_io::ErrReadBeyondEnd);
    }
    Open(path, contents);
    archived_ = true;
    archivedEntry_ = entry;
}

void TRomDocument::RequireNotArchived() const {
    if (archived_) {
        throw ERomInArchive({ZEMBRIT_TEXT("Saves", "%1 is inside an archive, which is never written; Save As writes "
                                                   "the edits to a ROM of their own"),
                             {text::TMessage::Verbatim(ArchivedRomName(file_io::PathText(file_io::FilePath(path_).filename()),
                                                                       archivedEntry_))}});
    }
}

TStatsTable TRomDocument::FileStats() const {
    return RecordsIn(file_, FirstRecordOffset);
}

// Works from values, not from history: a team edited and then undone back to the file's bytes is
// not listed. An uncertain team is listed even when its values match file_, since the disk may
// hold something else.
std::vector<int> TRomDocument::UnsavedTeams() const {
    const TStatsTable file = FileStats();
    std::vector<int> unsaved;
    for (int team = 0; team < TeamCount; ++team) {
        const auto edited = TeamBytes(stats_, team);
        const auto onFile = TeamBytes(file, team);
        if (uncertain_[static_cast<std::size_t>(team)] ||
            !std::equal(edited.begin(), edited.end(), onFile.begin(), onFile.end())) {
            unsaved.push_back(team);
        }
    }
    return unsaved;
}

bool TRomDocument::Change(const text::TMessage& name, const TStatsTable& after, const std::string& mergeKey) {
    std::vector<TCellChange> cells;
    for (int cell = 0; cell < CellCount; ++cell) {
        const auto i = static_cast<std::size_t>(cell);
        if (stats_[i] != after[i]) {
            cells.push_back({cell, stats_[i], after[i]});
        }
    }
    // Returning before the history is touched means that a change without effect neither drops the
    // steps Redo could take nor closes the open step.
    if (cells.empty()) {
        return false;
    }
    stats_ = after;
    // Steps from done_ on have been undone and no longer follow from the new values. They go
    // before the last step is looked up, so a merge can only join a step that is in effect.
    history_.resize(done_);
    TStep* last = history_.empty() ? nullptr : &history_.back();
    if (mergeOpen_ && last != nullptr && !mergeKey.empty() && last->mergeKey == mergeKey) {
        for (const TCellChange& change : cells) {
            const auto same = std::find_if(last->cells.begin(), last->cells.end(),
                                           [&](const TCellChange& c) { return c.cell == change.cell; });
            if (same == last->cells.end()) {
                last->cells.push_back(change);
            } else {
                // The first before value is kept, so one Undo skips the values in between. Typing
                // 2, 25 and 255 over 10 leaves a single change from 10 to 255.
                same->after = change.after;
            }
        }
        // Typed back to where it began: no step at all.
        if (std::all_of(last->cells.begin(), last->cells.end(),
                        [](const TCellChange& c) { return c.before == c.after; })) {
            history_.pop_back();
            // The step now last is an older one, and a further change must not join it even if its
            // key matches.
            mergeOpen_ = false;
        }
    } else {
        history_.push_back({name, mergeKey, std::move(cells)});
        // A step without a key is never joined, not even by another change without one.
        mergeOpen_ = !mergeKey.empty();
    }
    done_ = history_.size();
    // True even when the step was dropped as typed back: the values did change, and the caller has
    // to show them.
    return true;
}

bool TRomDocument::TypeIntoField(int cell, std::int64_t value) {
    if (cell < 0 || cell >= CellCount) {
        throw std::out_of_range("Range check error");
    }
    TStatsTable after = stats_;
    // Clamping comes before the comparison in Change, so typing 300 where a column ending at 255
    // already holds 255 changes nothing and adds no step.
    after[static_cast<std::size_t>(cell)] = ClampToColumn(value, StatOfCell(cell));
    return Change(FieldStepName(cell), after, "cell " + std::to_string(cell));
}

text::TMessage TRomDocument::UndoName() const {
    return CanUndo() ? history_[done_ - 1].name : text::TMessage();
}

text::TMessage TRomDocument::RedoName() const {
    return CanRedo() ? history_[done_].name : text::TMessage();
}

std::optional<int> TRomDocument::Undo() {
    if (!CanUndo()) {
        return std::nullopt;
    }
    // After an undo, typing into the same field starts a step of its own instead of altering an
    // older one.
    mergeOpen_ = false;
    // The step stays in history_ just past done_, where Redo finds it; Change is what finally
    // drops it.
    const TStep& step = history_[--done_];
    int lowest = CellCount;
    for (const TCellChange& change : step.cells) {
        stats_[static_cast<std::size_t>(change.cell)] = change.before;
        lowest = std::min(lowest, change.cell);
    }
    return lowest;
}

std::optional<int> TRomDocument::Redo() {
    if (!CanRedo()) {
        return std::nullopt;
    }
    mergeOpen_ = false;
    // Takes the step at done_ and then counts it as in effect, the mirror of Undo. With 3 steps
    // and done_ at 2, it applies step 2 and leaves done_ at 3.
    const TStep& step = history_[done_++];
    int lowest = CellCount;
    for (const TCellChange& change : step.cells) {
        stats_[static_cast<std::size_t>(change.cell)] = change.after;
        lowest = std::min(lowest, change.cell);
    }
    return lowest;
}

std::string TRomDocument::BackupOfFile() const {
    const auto found = backupOf_.find(path_);
    return found == backupOf_.end() ? std::string() : found->second;
}

TRecordSpan TRomDocument::ReadCheckedSpan() const {
    file_io::TFile file(path_, file_io::TFile::Access::ReadOnly);
    const std::uint64_t size = file.Size();
    std::vector<std::uint8_t> header(InesHeaderSize);
    // Shrinks to what was read, so a file shorter than 16 bytes is compared by its real length.
    header.resize(file.ReadUpTo(0, header));
    // Size and header come before the records, so a file cut short is reported as replaced and not
    // as a failed read.
    RequireOpenedSize(size);
    RequireOpenedHeader(header);
    TRecordSpan span{};
    RequireEveryRecord(file);
    file.ReadAt(FirstRecordOffset, span);
    file.Close();
    return span;
}

void TRomDocument::RequireOpenedHeader(std::span<const std::uint8_t> header) const {
    // The comparison takes both ends of both ranges, so a different length counts as a changed
    // header too.
    if (!std::equal(header.begin(), header.end(), header_.begin(), header_.end())) {
        throw ERomReplaced({ZEMBRIT_TEXT("Saves",
                                         "%1 was not saved: it is no longer the file that was opened, its first 16 "
                                         "bytes (the iNES header) having changed. The edits are kept; load the file "
                                         "again to edit it as it is now"),
                            {FileName()}});
    }
}

void TRomDocument::RequireOpenedSize(std::uint64_t size) const {
    if (size != fileSize_) {
        throw ERomReplaced({ZEMBRIT_TEXT("Saves",
                                         "%1 was not saved: it is no longer the file that was opened, being %2 bytes "
                                         "long where it was %3. The edits are kept; load the file again to edit it as "
                                         "it is now"),
                            {FileName(), text::TMessage::Number(static_cast<long long>(size)),
                             text::TMessage::Number(static_cast<long long>(fileSize_))}});
    }
}

text::TMessage TRomDocument::FileName() const {
    return text::TMessage::Verbatim(file_io::PathText(file_io::FilePath(path_).filename()));
}

// Only the teams given move forward. The others keep their old bytes in file_, so another
// program's change to them is still noticed when a later save covers them.
void TRomDocument::TakeFileBytes(const TRecordSpan& span, const std::vector<int>& teams) {
    for (int team : teams) {
        std::copy(span.begin() + TeamSpanStart(team), span.begin() + TeamSpanEnd(team),
                  file_.begin() + TeamSpanStart(team));
        // image_ is empty for a file too large to hold; otherwise it has to follow file_, as
        // EditedImage may fall back on it.
        if (image_.size() >= FirstRecordOffset + span.size()) {
            std::copy(span.begin() + TeamSpanStart(team), span.begin() + TeamSpanEnd(team),
                      image_.begin() + FirstRecordOffset + TeamSpanStart(team));
        }
        uncertain_[static_cast<std::size_t>(team)].reset();
    }
}

// After a failed write the disk may hold the old bytes or the planned ones, so both count as
// known. Without the second test, a write that did arrive would be reported as another program's
// change.
bool TRomDocument::KnownBytes(const TRecordSpan& onDisk, int team) const {
    const std::optional<TRecordSpan>& uncertain = uncertain_[static_cast<std::size_t>(team)];
    return SameTeamBytes(onDisk, file_, team) || (uncertain && SameTeamBytes(onDisk, *uncertain, team));
}

// Does no file access itself. Teams must lie in 0 to TeamCount - 1, in any order. An empty
// plan.bytes means there is nothing to write: either no team was asked for or a change was found
// without overwrite.
TPlannedSave TRomDocument::PlanAgainst(const TRecordSpan& onDisk, const std::vector<int>& teams, bool overwrite) const {
    TPlannedSave plan;
    if (teams.empty()) {
        return plan;
    }
    const auto [lowest, highest] = std::minmax_element(teams.begin(), teams.end());
    const int first = *lowest;
    const int last = *highest;
    // The whole span to be written is checked, the bytes between records and
    // any team lying between the saved ones included: all of it is written.
    for (int team = first; team <= last; ++team) {
        if (!KnownBytes(onDisk, team)) {
            plan.changedOutside.push_back(team);
        }
    }
    if (!plan.changedOutside.empty() && !overwrite) {
        return plan;
    }
    plan.teams = teams;
    std::copy_if(plan.changedOutside.begin(), plan.changedOutside.end(), std::back_inserter(plan.teams),
                 [&](int team) { return std::find(teams.begin(), teams.end(), team) == teams.end(); });
    // Starts from the disk's bytes, so the gaps between records and an unchanged team in between
    // are written back as found. Saving teams 0 and 2 rewrites team 1 as the disk has it; its
    // edits stay unsaved because it is not in plan.teams.
    plan.span = onDisk;
    for (int team : plan.teams) {
        for (int member = 0; member < MembersPerTeam; ++member) {
            PutRecord(plan.span, stats_, team, member, FirstRecordOffset);
        }
    }
    const std::uint32_t begin = TeamSpanStart(first);
    // Ends with the last member's 8 stats, not with the gap after them. For teams 0 to 2 that is
    // (11 * 16) + 8 = 184 bytes from the first record, while TeamSpanEnd would give 192.
    const std::uint32_t end = RecordOffset(last, MembersPerTeam - 1) + StatsPerFighter - FirstRecordOffset;
    plan.offset = FirstRecordOffset + begin;
    plan.bytes.assign(plan.span.begin() + begin, plan.span.begin() + end);
    return plan;
}

TPlannedSave TRomDocument::PlanSave(const std::vector<int>& teams, bool overwrite) const {
    // path_ names the archive here, whose bytes are not the ROM's, so it must not be read as one.
    RequireNotArchived();
    return PlanAgainst(ReadCheckedSpan(), teams, overwrite);
}

// Takes the bytes from the plan and not from stats_, which may have been edited since the plan was
// made.
void TRomDocument::TakeWritten(const TPlannedSave& plan) {
    TakeFileBytes(plan.span, plan.teams);
}

void TRomDocument::TakeUnknownWrite(const TPlannedSave& plan) {
    for (int team : plan.teams) {
        uncertain_[static_cast<std::size_t>(team)] = plan.span;
    }
}

TSaveResult TRomDocument::Save(const std::vector<int>& teams, bool overwrite) {
    // Typing after a save has to be a step of its own, or one Undo would go back past the saved
    // value. This holds even when no team is given.
    CloseStep();
    if (teams.empty()) {
        return {};
    }
    RequireNotArchived();
    const auto notSaved = [this](const file_io::EInOutError& error) {
        return ESaveError({ZEMBRIT_TEXT("Saves", "%1 was not saved: %2"), {FileName(), error.Message()}});
    };
    lastBackup_.clear();
    // Held from before the copy and the check of the file to the end of the
    // write: another editor's or zembrit's save of the same file waits for
    // this one, then finds its change, instead of both checking the file as
    // it was and the later write undoing the earlier.
    std::optional<file_io::TFile> hold;
    try {
        hold.emplace(path_, file_io::TFile::Access::ReadOnly);
        hold->HoldOtherWriters(SaveHoldWait);
    } catch (const file_io::EInOutError& error) {
        throw notSaved(error);
    }
    try {
        // The copy is slow (the whole ROM read, written and synced): it
        // comes first, so that the span read next is the one written. A
        // file that is no longer the one opened gets none.
        if (backups_ && !backupOf_.contains(path_)) {
            // Called only for its checks, which throw if the file was replaced; the save reads the
            // span again after the copy.
            static_cast<void>(ReadCheckedSpan());
            // Nor does one that cannot be written (read-only, say).
            file_io::TFile(path_, file_io::TFile::Access::WriteOnly).Close();
            lastBackup_ = backups_->Keep(path_);
            // Noted as soon as the copy exists. If the save then stops at another program's
            // change, the retry with overwrite finds the entry and makes no second copy.
            backupOf_.emplace(path_, lastBackup_);
        }
    } catch (const file_io::EInOutError& error) {
        throw notSaved(error);
    }
    TPlannedSave plan;
    try {
        plan = PlanSave(teams, overwrite);
    } catch (const file_io::EInOutError& error) {
        throw notSaved(error);
    }
    if (!plan.Writes()) {
        return {plan.changedOutside};
    }
    // Opening and checking have their own try block because nothing has been written yet: a
    // failure here is a plain refusal. From WriteAt on, the state of the disk is unknown and has
    // to be recorded as such.
    std::optional<file_io::TFile> file;
    try {
        file.emplace(path_, file_io::TFile::Access::WriteOnly);
        // Swapped for another file since the read: never written.
        RequireOpenedSize(file->Size());
        RequireEveryRecord(*file);
    } catch (const file_io::EInOutError& error) {
        throw notSaved(error);
    }
    try {
        file->WriteAt(plan.offset, plan.bytes);
        // Flush and Close stay inside the try block because a write error may surface only there.
        // The teams count as saved once all three calls have returned.
        file->Flush();
        file->Close();
    } catch (const file_io::EInOutError& error) {
        // Some or all of the write may have reached the disk, or none: the
        // teams stay unsaved, and either state of the file is no other
        // program's change at the next save.
        TakeUnknownWrite(plan);
        // Empty both when no copy was made and when the user chose to go without one; the message
        // is the same for both.
        const std::string backup = BackupOfFile();
        throw ESaveError(
            backup.empty()
                ? text::TMessage(ZEMBRIT_TEXT("Saves",
                                              "Saving %1 failed: %2. Whether the records reached the disk is unknown, "
                                              "so their teams stay unsaved; save again. No copy of the file was kept "
                                              "in this session"),
                                 {FileName(), error.Message()})
                : text::TMessage(ZEMBRIT_TEXT("Saves",
                                              "Saving %1 failed: %2. Whether the records reached the disk is unknown, "
                                              "so their teams stay unsaved; save again. The file as it was before "
                                              "this session's first save is kept in %3"),
                                 {FileName(), error.Message(), text::TMessage::Verbatim(backup)}));
    }
    TakeWritten(plan);
    hold->Close();
    return {};
}

std::vector<int> TRomDocument::ChangedOutsideIn(std::span<const std::uint8_t> fileNow) const {
    RequireOpenedSize(fileNow.size());
    // first() may not be asked for more bytes than the span has, hence the smaller of the two
    // sizes.
    RequireOpenedHeader(fileNow.first(std::min(fileNow.size(), header_.size())));
    if (fileNow.size() < FirstRecordOffset + file_.size()) {
        throw file_io::EInOutError(file_io::ErrReadBeyondEnd);
    }
    TRecordSpan onDisk{};
    std::copy_n(fileNow.begin() + FirstRecordOffset, onDisk.size(), onDisk.begin());
    std::vector<int> changed;
    // Looks at every team, where a save looks only at those between its lowest and highest,
    // because EditedImage replaces all sixteen records.
    for (int team = 0; team < TeamCount; ++team) {
        if (!KnownBytes(onDisk, team)) {
            changed.push_back(team);
        }
    }
    return changed;
}

TEditedImage TRomDocument::EditedImage() const {
    TEditedImage edited;
    std::error_code error;
    // symlink_status does not follow links, so a link whose target is missing still counts as
    // there. An access error gives another type than not_found, so the image in memory is not used
    // merely because the path could not be examined.
    const bool gone = std::filesystem::symlink_status(file_io::FilePath(path_), error).type() ==
                      std::filesystem::file_type::not_found;
    if (archived_) {
        // What the archive held when opened: another program's change of
        // the archive is no change of a file this document writes.
        edited.bytes = image_;
    } else if (gone && image_.size() == fileSize_ && !image_.empty()) {
        edited.bytes = image_;
        edited.fromMemory = text::TMessage(ZEMBRIT_TEXT("Saves",
                                                        "%1 is no longer there (another program moved or deleted it), "
                                                        "so every other byte comes from the file as it was when last "
                                                        "loaded or saved here"),
                                           {FileName()});
    } else {
        // Every byte but the records comes from the file as it is now, read once.
        edited.bytes = file_io::ReadWholeFile(path_, TRomBackups::MaxRomSize, ZEMBRIT_TEXT("Files", "a ROM"));
        edited.changedOutside = ChangedOutsideIn(edited.bytes);
    }
    // Runs for all three sources. No base offset is passed here, unlike in PlanAgainst, because
    // this buffer starts at the beginning of the file and not at the first record.
    for (int team = 0; team < TeamCount; ++team) {
        for (int member = 0; member < MembersPerTeam; ++member) {
            PutRecord(edited.bytes, stats_, team, member);
        }
    }
    return edited;
}

TSaveAsResult TRomDocument::SaveAs(const std::string& path, bool replace, bool overwrite, bool withoutBackup) {
    file_io::CheckOutput(path, replace, {path_});
    TEditedImage edited = EditedImage();
    TSaveAsResult result;
    if (!edited.changedOutside.empty() && !overwrite) {
        result.changedOutside = std::move(edited.changedOutside);
        return result;
    }
    const TRomBackups* backups = backups_ && !withoutBackup ? &*backups_ : nullptr;
    // Everything that can refuse or fail on the way to the new file comes before the members
    // change, so a throw leaves the document on its old path with its edits.
    TNewRomFile written = WriteNewRomFile(path, edited.bytes, replace, {path_}, backups);
    if (edited.fromMemory) {
        result.notes.push_back(*edited.fromMemory);
    }
    if (written.warning) {
        result.notes.push_back(*written.warning);
    }
    result.backup = std::move(written.backup);
    // Copied before the bytes are moved into image_. file_ now equals the edited records, so no
    // team is unsaved. header_ needs no update, as only records were replaced and they lie after
    // the header.
    std::copy_n(edited.bytes.begin() + FirstRecordOffset, file_.size(), file_.begin());
    image_ = std::move(edited.bytes);
    // The new path gets no entry in backupOf_, so a later Save into it still makes its own first
    // copy unless that path was dealt with before.
    path_ = path;
    fileSize_ = image_.size();
    uncertain_ = {};
    mergeOpen_ = false;
    archived_ = false;
    archivedEntry_.clear();
    return result;
}

// In both branches the reading is finished before Open changes anything, so a failed read keeps
// the edits. Since the path stays the same, original_ is kept while the history is dropped.
void TRomDocument::Reload() {
    if (archived_) {
        const std::string entry = archivedEntry_;
        const TJudgedArchivedRom read = JudgeArchivedRom(path_, path_, entry);
        OpenArchived(path_, read.entry, read.rom.contents);
        return;
    }
    Open(path_, ReadRomContents(path_));
}

}  // namespace roster
