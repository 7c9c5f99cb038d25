#include "roster/rom_document.h"

#include <algorithm>

#include "file_io/file.h"
#include "file_io/in_out_error.h"
#include "roster/rom_image.h"
#include "roster/stats_io.h"

namespace roster {
namespace {

bool SameTeamBytes(const TRecordSpan& a, const TRecordSpan& b, int team) {
    return std::equal(a.begin() + TeamSpanStart(team), a.begin() + TeamSpanEnd(team), b.begin() + TeamSpanStart(team));
}

}  // namespace

void TRomDocument::Open(const std::string& path, const TRomContents& contents) {
    if (!contents.recordSpan) {
        throw file_io::EInOutError(file_io::ErrReadBeyondEnd);
    }
    std::string name = path;
    file_ = *contents.recordSpan;
    stats_ = RecordsIn(file_, FirstRecordOffset);
    if (name != path_) {
        original_ = stats_;
    }
    path_.swap(name);
    fileSize_ = contents.fileSize;
    history_.clear();
    done_ = 0;
    mergeOpen_ = false;
}

TStatsTable TRomDocument::FileStats() const {
    return RecordsIn(file_, FirstRecordOffset);
}

std::vector<int> TRomDocument::UnsavedTeams() const {
    const TStatsTable file = FileStats();
    std::vector<int> unsaved;
    for (int team = 0; team < TeamCount; ++team) {
        if (!std::ranges::equal(TeamBytes(stats_, team), TeamBytes(file, team))) {
            unsaved.push_back(team);
        }
    }
    return unsaved;
}

bool TRomDocument::Change(const std::string& name, const TStatsTable& after, const std::string& mergeKey) {
    std::vector<TCellChange> cells;
    for (int cell = 0; cell < CellCount; ++cell) {
        const auto i = static_cast<std::size_t>(cell);
        if (stats_[i] != after[i]) {
            cells.push_back({cell, stats_[i], after[i]});
        }
    }
    if (cells.empty()) {
        return false;
    }
    stats_ = after;
    history_.resize(done_);
    TStep* last = history_.empty() ? nullptr : &history_.back();
    if (mergeOpen_ && last != nullptr && !mergeKey.empty() && last->mergeKey == mergeKey) {
        for (const TCellChange& change : cells) {
            const auto same = std::ranges::find(last->cells, change.cell, &TCellChange::cell);
            if (same == last->cells.end()) {
                last->cells.push_back(change);
            } else {
                same->after = change.after;
            }
        }
        // Typed back to where it began: no step at all.
        if (std::ranges::all_of(last->cells, [](const TCellChange& c) { return c.before == c.after; })) {
            history_.pop_back();
            mergeOpen_ = false;
        }
    } else {
        history_.push_back({name, mergeKey, std::move(cells)});
        mergeOpen_ = !mergeKey.empty();
    }
    done_ = history_.size();
    return true;
}

std::string TRomDocument::UndoName() const {
    return CanUndo() ? history_[done_ - 1].name : std::string();
}

std::string TRomDocument::RedoName() const {
    return CanRedo() ? history_[done_].name : std::string();
}

std::optional<int> TRomDocument::Undo() {
    if (!CanUndo()) {
        return std::nullopt;
    }
    mergeOpen_ = false;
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
    const TStep& step = history_[done_++];
    int lowest = CellCount;
    for (const TCellChange& change : step.cells) {
        stats_[static_cast<std::size_t>(change.cell)] = change.after;
        lowest = std::min(lowest, change.cell);
    }
    return lowest;
}

TRecordSpan TRomDocument::ReadSpan() const {
    TRecordSpan span{};
    file_io::TFile file(path_, file_io::TFile::Access::ReadOnly);
    RequireEveryRecord(file);
    file.ReadAt(FirstRecordOffset, span);
    file.Close();
    return span;
}

void TRomDocument::TakeFileBytes(const TRecordSpan& span, const std::vector<int>& teams) {
    for (int team : teams) {
        std::copy(span.begin() + TeamSpanStart(team), span.begin() + TeamSpanEnd(team),
                  file_.begin() + TeamSpanStart(team));
    }
}

TSaveResult TRomDocument::Save(const std::vector<int>& teams, bool overwrite) {
    if (teams.empty()) {
        return {};
    }
    const auto [first, last] = std::ranges::minmax(teams);
    const TRecordSpan onDisk = ReadSpan();
    TSaveResult result;
    // The whole span to be written is checked, the bytes between records and
    // any team lying between the saved ones included: all of it is written.
    for (int team = first; team <= last; ++team) {
        if (!SameTeamBytes(onDisk, file_, team)) {
            result.changedOutside.push_back(team);
        }
    }
    if (!result.Saved() && !overwrite) {
        return result;
    }
    TRecordSpan written = onDisk;
    for (int team : teams) {
        for (int member = 0; member < MembersPerTeam; ++member) {
            PutRecord(written, stats_, team, member, FirstRecordOffset);
        }
    }
    const std::uint32_t begin = TeamSpanStart(first);
    const std::uint32_t end = RecordOffset(last, MembersPerTeam - 1) + StatsPerFighter - FirstRecordOffset;
    lastBackup_.clear();
    try {
        file_io::TFile file(path_, file_io::TFile::Access::WriteOnly);
        RequireEveryRecord(file);
        // Once the file is known to take the write, and before it does.
        if (backups_ && !backedUp_.contains(path_)) {
            lastBackup_ = backups_->Keep(path_);
            backedUp_.insert(path_);
        }
        file.WriteAt(FirstRecordOffset + begin, std::span(written).subspan(begin, end - begin));
        file.Flush();
        file.Close();
    } catch (const file_io::EInOutError&) {
        // The write may have reached the file before the failure: what the
        // file holds now is the document's idea of it, so the next save asks
        // about nothing that was its own.
        try {
            TakeFileBytes(ReadSpan(), teams);
        } catch (const file_io::EInOutError&) {
        }
        throw;
    }
    // Teams between the saved ones were written back as read: the document
    // keeps its old idea of them, so another program's change there is still
    // asked about when they are saved.
    TakeFileBytes(written, teams);
    return {};
}

void TRomDocument::Reload() {
    TRomContents contents;
    contents.recordSpan = ReadSpan();
    contents.fileSize = fileSize_;
    Open(path_, contents);
}

}  // namespace roster
