/*
 * Backs the page's Document object: it holds one ROM document, turns the page's values into the
 * core's types, and turns the results back. Most calls run inside Guarded, which makes a thrown
 * error part of the answer. Open judges a ROM from its header and stats area alone; the whole
 * file's bytes arrive with TakeFileAsItIsNow, which writes them to a copy in the in-memory file
 * system. Edits reach the document as steps named by the page. Save writes a team through the
 * document at once, while PlanSave only hands out the bytes, keeps the plan in planned_, and waits
 * for PlannedSaveWritten or PlannedSaveFailed.
 */
#include "web/module/web_document.h"

#include "recovery/journal.h"
#include "roster/random_options_text.h"
#include "roster/rom_image.h"
#include "roster/stat_randomizer.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <filesystem>
#include <stdexcept>

#include "file_io/file.h"
#include "file_io/storable_name.h"
#include "file_io/whole_file.h"
#include "share/shared_link.h"
#include "roster/field_text.h"
#include "roster/original_rom.h"
#include "roster/rom_backups.h"
#include "roster/rom_judgement.h"
#include "roster/stat_adjustment.h"
#include "roster/stat_differences.h"
#include "roster/step_names.h"
#include "table/pasted_block.h"
#include "table/pasted_records.h"
#include "table/team_totals.h"
#include "web/module/memory_file.h"
#include "web/module/message_json.h"
#include "web/module/web_result.h"
#include "web/module/web_tasks.h"

namespace web {
namespace {

using emscripten::val;

// Holds the copy of the open ROM. Open removes the previous document's copy, so copies do not pile
// up as ROMs are opened in turn.
constexpr const char* RomFolder = "/rom";

val ArrayOf(const std::vector<int>& numbers) {
    val array = val::array();
    for (const int number : numbers) {
        array.call<void>("push", number);
    }
    return array;
}

}  // namespace

// A ROM that raises doubts is not opened unless acceptDoubts is true: the answer is then {opened:
// false, doubts}, and the document already open stays as it was. The page can show the doubts and
// call again with acceptDoubts set.
val TWebDocument::Open(const val& header, const val& area, double fileSize, const std::string& shownName,
                       bool acceptDoubts) {
    return Guarded([&] {
        // A size a file can have, exactly as a JavaScript number holds it.
        if (!(fileSize >= 0 && fileSize <= 9007199254740992.0) || fileSize != static_cast<double>(static_cast<std::uint64_t>(fileSize))) {
            // NaN ends here too, since its comparisons are all false. The range is tested before
            // the cast, because casting a negative or far too large double to an integer is
            // undefined. A size of 1024.5 passes the range but casts to 1024, which differs from
            // it.
            throw std::invalid_argument("a file size is a whole number of bytes");
        }
        const std::vector<std::uint8_t> headerBytes = BytesOf(header);
        const std::vector<std::uint8_t> areaBytes = BytesOf(area);
        const roster::TJudgedRom judged = roster::JudgeRomContents(
            roster::RomContentsOf(headerBytes, areaBytes, static_cast<std::uint64_t>(fileSize)), shownName);
        val result = val::object();
        if (!judged.check.LooksRight() && !acceptDoubts) {
            result.set("opened", false);
            result.set("doubts", ValOfJson(MessageJson(judged.check.DoubtsText())));
            return result;
        }
        // A name the browser gives can hold anything; the copy's own name
        // keeps only what a file name may, so no name reaches outside the folder.
        const std::string path = std::string(RomFolder) + "/" + file_io::StorableFileName(shownName, "rom.nes");
        if (document_.IsOpen()) {
            // remove answers false for a file that does not exist, so a document whose copy was
            // never written is no error here.
            std::filesystem::remove(document_.Path());
        }
        // Another file of the same name is another file: its original is its own.
        roster::TRomDocument opened;
        opened.Open(path, judged.contents);
        document_ = std::move(opened);
        // A save planned for the previous ROM must not be finished on this one. A late
        // PlannedSaveWritten now gets "no save was planned".
        planned_.reset();
        result.set("opened", true);
        return result;
    });
}

// Answers a bare boolean, as NeedsBackup does, and not a Guarded result.
val TWebDocument::IsOpen() const {
    return val(document_.IsOpen());
}

// Each field carries the edited byte twice: "stored" as it is, and "shown" held to its column's
// range. The two differ where the ROM holds a value outside that range. A team out of range is
// clamped, not refused: -1 reads as team 0.
val TWebDocument::TeamFields(int team) const {
    return Guarded([&] {
        val fields = val::array();
        for (int k = 0; k < roster::CellsPerTeam; ++k) {
            const int cell = std::clamp(team, 0, roster::TeamCount - 1) * roster::CellsPerTeam + k;
            const std::uint8_t stored = document_.Stats()[static_cast<std::size_t>(cell)];
            val field = val::object();
            field.set("cell", cell);
            field.set("shown", roster::ClampToColumn(stored, roster::StatOfCell(cell)));
            field.set("stored", stored);
            field.set("original", document_.Original()[static_cast<std::size_t>(cell)]);
            fields.call<void>("push", field);
        }
        return fields;
    });
}

// The three tables share one cell order, so the page can compare them by index: "edited" against
// "file" shows what is unsaved, and "edited" against "original" what Revert would undo.
val TWebDocument::Stats() const {
    return Guarded([&] {
        val stats = val::object();
        stats.set("edited", BytesVal(document_.Stats()));
        stats.set("file", BytesVal(document_.FileStats()));
        stats.set("original", BytesVal(document_.Original()));
        return stats;
    });
}

val TWebDocument::UnsavedTeams() const {
    return Guarded([&] { return ArrayOf(document_.UnsavedTeams()); });
}

val TWebDocument::TypeIntoField(int cell, const std::string& text) {
    return Guarded([&] {
        // The cell is checked first, so a bad cell is an error even where the text spells no
        // number.
        if (!document_.IsOpen() || cell < 0 || cell >= roster::CellCount) {
            throw std::out_of_range("Range check error");
        }
        // Text that spells no number is not an error: "valid" is false, and the && below stops
        // before the document is touched, so "changed" is false as well.
        const std::optional<std::int32_t> typed = roster::ParseFieldInteger(text);
        val result = val::object();
        result.set("valid", typed.has_value());
        // The page names a field's step by its cell, in the language shown
        // when it is named.
        result.set("changed", typed && document_.TypeIntoField(cell, *typed));
        return result;
    });
}

val TWebDocument::LeaveField() {
    return Guarded([&] {
        document_.CloseStep();
        return val::null();
    });
}

val TWebDocument::History() const {
    return Guarded([&] {
        val history = val::object();
        // Null where there is no step, so that the page needs no rule of its own.
        const auto Named = [](const text::TMessage& name) { return name.English().empty() ? val::null() : ValOfJson(MessageJson(name)); };
        history.set("undo", Named(document_.UndoName()));
        history.set("redo", Named(document_.RedoName()));
        return history;
    });
}

val TWebDocument::Undo() {
    return Guarded([&] {
        const std::optional<int> cell = document_.Undo();
        // The test is on the optional and not on the number, so cell 0 comes back as 0. The page
        // must likewise compare with null and not test for a false value.
        return cell ? val(*cell) : val::null();
    });
}

val TWebDocument::Redo() {
    return Guarded([&] {
        const std::optional<int> cell = document_.Redo();
        return cell ? val(*cell) : val::null();
    });
}

val TWebDocument::TakeFileAsItIsNow(const val& bytes) {
    return Guarded([&] {
        const std::vector<std::uint8_t> now = BytesOf(bytes);
        // Checked before the copy is replaced: a file no longer the one
        // opened leaves the copy as it was.
        const std::vector<int> changed = document_.ChangedOutsideIn(now);
        // From here FileBytes reads these bytes, and PlannedSaveWritten writes its bytes into
        // them.
        WriteMemoryFile(document_.Path(), now);
        return ArrayOf(changed);
    });
}

val TWebDocument::NeedsBackup() const {
    // The document is asked only when one is open; with none open the answer is false.
    return val(document_.IsOpen() && document_.NeedsBackup());
}

val TWebDocument::BackupSettled(const std::string& backup) {
    return Guarded([&] {
        RequireOpen();
        document_.TakeBackup(backup);
        return val::null();
    });
}

val TWebDocument::CheckOriginalSize(double size, const std::string& name, const std::string& romName) const {
    return Guarded([&] {
        RequireOpen();
        roster::RequireOriginalSize(static_cast<std::uint64_t>(size), name, document_.FileSize(), romName);
        return val::null();
    });
}

val TWebDocument::TeamTotals() const {
    return Guarded([&] {
        val totals = val::array();
        for (int team = 0; team < roster::TeamCount; ++team) {
            // A total's place in the array is its team's number.
            totals.call<void>("push", table::TeamTotal(document_.Stats(), team));
        }
        return totals;
    });
}

// Only decides, and touches no file: the page makes the copy called "name" and deletes those in
// "prune". Here time is in seconds, as time_t counts them, whereas Journal takes milliseconds.
val TWebDocument::PlanBackup(const val& names, double time, int kept) const {
    return Guarded([&] {
        RequireOpen();
        std::vector<std::string> existing;
        const int count = names["length"].as<int>();
        for (int i = 0; i < count; ++i) {
            existing.push_back(names[i].as<std::string>());
        }
        const std::string name = roster::TRomBackups::NewCopyName(document_.Path(), static_cast<std::time_t>(time), existing);
        val prune = val::array();
        // The new copy's name goes in beside the existing ones, because the number to keep has to
        // be judged as it will be once that copy is made.
        for (const std::string& old : roster::TRomBackups::CopiesBeyondKept(document_.Path(), existing, name, kept)) {
            prune.call<void>("push", old);
        }
        // Filters the names handed in, which may include other ROMs' backups. The new copy's name
        // is not added.
        val mine = val::array();
        for (const std::string& old : existing) {
            if (roster::TRomBackups::IsCopyOf(document_.Path(), old)) {
                mine.call<void>("push", old);
            }
        }
        val plan = val::object();
        plan.set("name", name);
        plan.set("prune", prune);
        plan.set("mine", mine);
        return plan;
    });
}

// Describes the writes without making them: one {offset, bytes} for each of the team's fighters,
// taken from the edited stats. Neither the copy nor the document changes.
val TWebDocument::RecordWrites(int team) const {
    return Guarded([&] {
        if (team < 0 || team >= roster::TeamCount) {
            throw std::out_of_range("Range check error");
        }
        val writes = val::array();
        for (int member = 0; member < roster::MembersPerTeam; ++member) {
            val write = val::object();
            write.set("offset", roster::RecordOffset(team, member));
            write.set("bytes", BytesVal(roster::RecordBytes(document_.Stats(), team, member)));
            writes.call<void>("push", write);
        }
        return writes;
    });
}

val TWebDocument::Save(int team, bool overwrite) {
    return Guarded([&] {
        if (team < 0 || team >= roster::TeamCount) {
            throw std::out_of_range("Range check error");
        }
        const roster::TSaveResult saved = document_.Save({team}, overwrite);
        val result = val::object();
        result.set("changedOutside", ArrayOf(saved.changedOutside));
        return result;
    });
}

// First half of a save that the page carries out on the real file. When "writes" is true, the page
// writes "bytes" at "offset" and then reports back with PlannedSaveWritten or PlannedSaveFailed;
// until then another PlanSave is refused.
val TWebDocument::PlanSave(int team, bool overwrite) {
    return Guarded([&] {
        RequireOpen();
        if (team < 0 || team >= roster::TeamCount) {
            throw std::out_of_range("Range check error");
        }
        // A second plan would replace the first, whose bytes may already be on their way to the
        // file, and the page's report would then be taken for the wrong plan.
        if (planned_) {
            throw std::logic_error("a planned save is still being written");
        }
        document_.CloseStep();
        roster::TPlannedSave plan = document_.PlanSave({team}, overwrite);
        val result = val::object();
        result.set("changedOutside", ArrayOf(plan.changedOutside));
        result.set("writes", plan.Writes());
        result.set("offset", static_cast<double>(plan.offset));
        result.set("bytes", BytesVal(plan.bytes));
        // A plan with nothing to write is not kept, so the page has nothing to report and may plan
        // again at once. The move comes last because the result is filled from plan above.
        if (plan.Writes()) {
            planned_ = std::move(plan);
        }
        return result;
    });
}

// Second half of a planned save, called once the page has written the bytes to the real file.
val TWebDocument::PlannedSaveWritten() {
    return Guarded([&] {
        if (!planned_) {
            throw std::logic_error("no save was planned");
        }
        // Taken out and cleared before the copy is written, so an error below does not leave a
        // plan behind that would block each later PlanSave.
        const roster::TPlannedSave plan = std::move(*planned_);
        planned_.reset();
        // The copy holds what the file now holds.
        file_io::TFile copy(document_.Path(), file_io::TFile::Access::WriteOnly);
        copy.WriteAt(plan.offset, plan.bytes);
        copy.Close();
        // Told last: if writing or closing the copy throws, the document has not yet counted the
        // save as done.
        document_.TakeWritten(plan);
        return val::null();
    });
}

// Ends a planned save that did not succeed. With mayHaveWritten the file may hold some or all of
// the bytes, so the document is told that its state is unknown; without it the plan is simply
// dropped. Calling this with no plan does nothing, so the page need not track whether one was
// kept.
val TWebDocument::PlannedSaveFailed(bool mayHaveWritten) {
    return Guarded([&] {
        if (planned_ && mayHaveWritten) {
            document_.TakeUnknownWrite(*planned_);
        }
        planned_.reset();
        return val::null();
    });
}

// Reads the copy, so unsaved edits are not in it; EditedImage gives the image with them.
val TWebDocument::FileBytes() const {
    return Guarded([&] {
        return BytesVal(file_io::ReadWholeFile(document_.Path(), roster::MaxRomSize, ZEMBRIT_TEXT("Files", "a ROM")));
    });
}

val TWebDocument::EditedImage() const {
    return Guarded([&] { return BytesVal(document_.EditedImage().bytes); });
}

val TWebDocument::ChangeAll(const std::string& name, const val& stats) {
    return Guarded([&] {
        RequireOpen();
        return val(document_.Change(roster::StepNamed(name), StatsOf(stats)));
    });
}

val TWebDocument::Journal(const std::string& name, double time) const {
    return Guarded([&] {
        // The tables are compared whole, so edits typed and then taken back leave nothing to
        // recover and give null.
        if (!document_.IsOpen() || document_.Stats() == document_.FileStats()) {
            return val::null();
        }
        recovery::TJournal journal;
        journal.path = name;
        journal.fileSize = document_.FileSize();
        // Both tables go in: "edited" is what Recover brings back, and "saved" lets
        // JournalFileChanged tell whether the file is still the one the edits were made on.
        journal.saved = document_.FileStats();
        journal.edited = document_.Stats();
        // Milliseconds to whole seconds: 1700000000999 becomes 1700000000. readJournal multiplies
        // by 1000 again, so the page gets 1700000000000 back.
        journal.time = static_cast<std::int64_t>(time / 1000);
        return val(recovery::JournalText(journal));
    });
}

namespace {

// Turns text that is no journal into an error, so the callers below need not handle an empty
// result.
recovery::TJournal JournalOf(const std::string& text) {
    std::optional<recovery::TJournal> journal = recovery::ParseJournal(text);
    if (!journal) {
        throw std::invalid_argument("not a journal");
    }
    return *journal;
}

}  // namespace

val TWebDocument::JournalFileChanged(const std::string& journal) const {
    return Guarded([&] {
        RequireOpen();
        // Compares the size and the stats as saved, not the present edits, so typing in the window
        // does not make a journal look out of date.
        return val(!recovery::SameBase(JournalOf(journal), document_.FileSize(), document_.FileStats()));
    });
}

val TWebDocument::Recover(const std::string& journal, const std::string& name) {
    return Guarded([&] {
        RequireOpen();
        document_.CloseStep();
        // Built on the file's stats and not on the edited ones, so edits made since opening do not
        // mix with the recovered ones. The whole table goes in as one named step.
        return val(document_.Change(roster::StepNamed(name),
                                    recovery::RecoveredStats(JournalOf(journal), document_.FileStats())));
    });
}

// Sets the stats that TeamFields and Overview report as "original" and that Revert puts back.
val TWebDocument::SetOriginal(const val& stats) {
    return Guarded([&] {
        RequireOpen();
        document_.SetOriginal(StatsOf(stats));
        return val::null();
    });
}

namespace {

// A record's place, or Range check error where it lies outside the table.
void RequireRecords(int team, int member, int count) {
    // The run must stay inside one team, even where the next team's records would follow on.
    // Member 2 with count 2, for example, needs MembersPerTeam to be at least 4.
    if (team < 0 || team >= roster::TeamCount || member < 0 || count < 1 || member + count > roster::MembersPerTeam) {
        throw std::out_of_range("Range check error");
    }
}

roster::TStatAdjustment AdjustmentOf(const TAdjustmentInput& shown) {
    roster::TStatAdjustment adjustment;
    // A null stat leaves the adjustment's default in place.
    if (!shown.stat.isNull()) {
        adjustment.stat = shown.stat.as<int>();
    }
    // Only "fighter" and "team" are matched; another word means all teams. The operation below
    // works the same way, with Scale as the one left over.
    adjustment.scope = shown.scope == "fighter" ? roster::TAdjustScope::Fighter
                       : shown.scope == "team"  ? roster::TAdjustScope::Team
                                                : roster::TAdjustScope::AllTeams;
    adjustment.team = shown.team;
    adjustment.member = shown.member;
    adjustment.operation = shown.operation == "set"   ? roster::TAdjustOperation::Set
                           : shown.operation == "add" ? roster::TAdjustOperation::Add
                                                      : roster::TAdjustOperation::Scale;
    // The text as typed: read, and held to its operation's range, by the core.
    adjustment.amount = roster::AmountOf(shown.amount, adjustment.operation);
    return adjustment;
}

}  // namespace

val TWebDocument::Revert(int firstCell, int count, const std::string& name) {
    return Guarded([&] {
        RequireOpen();
        // The end may equal CellCount, since the last cell touched is firstCell + count - 1: first
        // cell 10 with count 3 covers cells 10, 11 and 12.
        if (firstCell < 0 || count < 1 || firstCell + count > roster::CellCount) {
            throw std::out_of_range("Range check error");
        }
        return val(document_.Change(roster::StepNamed(name), roster::Reverted(document_.Stats(), document_.Original(), firstCell, count)));
    });
}

val TWebDocument::CopyRecords(int team, int member, int count) const {
    return Guarded([&] {
        RequireRecords(team, member, count);
        return val(table::CopiedRecords(document_.Stats(), team, member, count));
    });
}

val TWebDocument::PasteRecords(int team, int member, int count, const std::string& text, const std::string& name) {
    return Guarded([&] {
        RequireOpen();
        RequireRecords(team, member, count);
        // The pasted table is worked out before Change runs, so text that PastedRecords refuses
        // with an error leaves the stats as they were.
        return val(document_.Change(roster::StepNamed(name), table::PastedRecords(document_.Stats(), team, member, count, text)));
    });
}

// With apply false this is a preview: the counts are worked out in the same way, but the document
// keeps its stats.
val TWebDocument::AdjustStats(const TAdjustmentInput& adjustment, const std::string& name, bool apply) {
    return Guarded([&] {
        RequireOpen();
        const roster::TAdjustedStats adjusted = roster::AdjustStats(document_.Stats(), AdjustmentOf(adjustment));
        // An adjustment that changes no value makes no step, so Undo does not gain an entry that
        // does nothing.
        if (apply && adjusted.changed > 0) {
            document_.Change(roster::StepNamed(name), adjusted.after);
        }
        val result = val::object();
        result.set("changed", adjusted.changed);
        result.set("heldAtLimit", adjusted.heldAtLimit);
        result.set("keptBeyondRange", adjusted.keptBeyondRange);
        return result;
    });
}

// With apply false the randomized table is only returned, for the page to preview. It is worked
// out from the present stats as well as the seed, so a preview holds for a later apply only if no
// edit comes between.
val TWebDocument::Randomize(const std::string& seed, const std::string& options, int team, int member, bool apply) {
    return Guarded([&] {
        RequireOpen();
        roster::TRandomOptions chosen = roster::ParseRandomOptions(options);
        // The page's team and member count only for a narrower scope; for All they are ignored.
        if (chosen.scope != roster::TRandomScope::All) {
            chosen.team = team;
            chosen.member = member;
        }
        const roster::TRandomized randomized = roster::RandomizeStats(document_.Stats(), seed, chosen);
        if (apply) {
            // Ends a step still being typed, so that the randomizing stands as a step of its own.
            document_.CloseStep();
            document_.Change(roster::RandomizeStepName(seed), randomized.stats);
        }
        val result = val::object();
        result.set("stats", BytesVal(randomized.stats));
        result.set("teamGap", randomized.teamGap ? val(*randomized.teamGap) : val::null());
        const auto totals = [](const std::array<int, roster::TeamCount>& each) {
            val array = val::array();
            for (const int total : each) array.call<void>("push", total);
            return array;
        };
        result.set("totalsBefore", totals(roster::ChosenTeamTotals(document_.Stats(), chosen)));
        result.set("totalsAfter", totals(roster::ChosenTeamTotals(randomized.stats, chosen)));
        return result;
    });
}

val TWebDocument::Overview() const {
    return Guarded([&] {
        val rows = val::array();
        for (int record = 0; record < roster::RecordCount; ++record) {
            val shown = val::array();
            val original = val::array();
            val stored = val::array();
            // Starts at the first stat column, so index 0 of "shown" and "original" is
            // BlockFirstStatColumn and not column 0.
            for (int column = table::BlockFirstStatColumn; column < table::BlockColumnCount; ++column) {
                shown.call<void>("push", table::ShownValue(document_.Stats(), record, column));
                original.call<void>("push", table::ShownValue(document_.Original(), record, column));
            }
            // Records are numbered through all teams. With three members to a team, record 7 would
            // be team 7 / 3 = 2, member 7 % 3 = 1.
            for (const std::uint8_t byte : roster::RecordBytes(document_.Stats(), record / roster::MembersPerTeam,
                                                                 record % roster::MembersPerTeam)) {
                stored.call<void>("push", byte);
            }
            val row = val::object();
            row.set("shown", shown);
            row.set("original", original);
            row.set("stored", stored);
            row.set("storedTotal", table::StoredTotal(document_.Stats(), record));
            rows.call<void>("push", row);
        }
        return rows;
    });
}

// The page passes the block's place and the texts it shows, because a block is pasted into the
// table as the user sees it, with its rows in the order of place.records.
val TWebDocument::PasteBlock(const TBlockPlaceInput& place, const TBlockTextsInput& texts, const std::string& text,
                             const std::string& name) {
    return Guarded([&] {
        RequireOpen();
        table::TBlockPlace block;
        const int count = place.records["length"].as<int>();
        // Entries past RecordCount are dropped and a number out of range is clamped, so each entry
        // in block.records is a valid index: -1 becomes 0.
        for (int i = 0; i < count && i < roster::RecordCount; ++i) {
            block.records.push_back(std::clamp(place.records[i].as<int>(), 0, roster::RecordCount - 1));
        }
        block.top = place.top;
        block.bottom = place.bottom;
        block.left = place.left;
        block.right = place.right;
        table::TBlockTexts shown;
        for (int i = 0; i < texts.header["length"].as<int>(); ++i) {
            shown.header.push_back(texts.header[i].as<std::string>());
        }
        std::vector<std::vector<std::string>> cellNames(roster::RecordCount);
        // Names are needed for every record and every column, not only those in the block; an
        // entry that is missing cannot be read as a string.
        for (int record = 0; record < roster::RecordCount; ++record) {
            shown.fighters.push_back(texts.fighters[record].as<std::string>());
            for (int column = 0; column < table::BlockColumnCount; ++column) {
                cellNames[static_cast<std::size_t>(record)].push_back(texts.cellNames[record][column].as<std::string>());
            }
        }
        // Holds cellNames by reference, so it may be called only while this call runs. The names
        // were copied out above, so looking one up does not go back to the page.
        shown.cellName = [&](int record, int column) {
            return text::TMessage::Verbatim(cellNames[static_cast<std::size_t>(record)][static_cast<std::size_t>(column)]);
        };
        return val(document_.Change(roster::StepNamed(name), table::PastedBlock(document_.Stats(), block, shown, text)));
    });
}

// Opened holds the bytes of the ROM file as the page has it. A link with a seed starts from that
// file's records and so replaces present edits, while a link with single changes is laid over
// them.
val TWebDocument::ApplySharedLink(const std::string& text, const val& opened, const std::string& linkName,
                                  const std::string& romName, const std::string& name) {
    return Guarded([&] {
        RequireOpen();
        const share::TSharedStats shared = share::ReadSharedLink(text);
        const patch_stack::TBaseCheck check = share::CheckSharedBase(shared, BytesOf(opened));
        // Thrown before Change, so a link made for another ROM leaves the stats alone.
        if (check.status != patch_stack::TBaseCheck::TStatus::Matches) {
            throw share::ELinkError(share::SharedBaseText(check, linkName, romName));
        }
        // A seed randomizes the records as the file holds them, as its sender's did.
        const std::vector<std::uint8_t> file = BytesOf(opened);
        const roster::TStatsTable after =
            share::WithSharedStats(shared, shared.seed ? roster::RecordsIn(file) : document_.Stats());
        // A copy, since Change replaces the document's stats before the cells are counted.
        const roster::TStatsTable before = document_.Stats();
        document_.Change(roster::StepNamed(name), after);
        int changed = 0;
        for (std::size_t cell = 0; cell < after.size(); ++cell) changed += after[cell] != before[cell];
        // A seed's count is of cells that now differ from before; otherwise it is the number of
        // changes in the link, including those already in place. A link of five changes answers 5
        // even if two of the cells held those values already.
        return val(shared.seed ? changed : static_cast<int>(shared.changes.size()));
    });
}

// Call it inside Guarded's function, so that the error goes back to the page as an answer and does
// not escape the module.
void TWebDocument::RequireOpen() const {
    if (!document_.IsOpen()) {
        throw std::logic_error("no ROM is open");
    }
}

}  // namespace web
