// The open ROM as the page edits it: the core's document (roster::TRomDocument)
// over a copy of the file in the module's in-memory file system. The page
// keeps that copy in step with the real file: before a save in place it
// puts what the file holds now into the copy, so that the document sees any
// change another program made, exactly as the desktop's document does.
#pragma once

#include <emscripten/val.h>

#include <optional>
#include <string>

#include "roster/rom_document.h"
#include "web/module/web_inputs.h"

namespace web {

class TWebDocument {
public:
    TWebDocument() = default;

    // Judges the file shownName from what a load reads of it (its first 16
    // bytes, its bytes from roster::JudgedAreaStart to the last record's
    // end, and its size) as a load does: {opened: true}, or {opened: false,
    // doubts} when it does not look like this game's ROM and acceptDoubts is
    // false. Load errors (too short, header-less) are errors; the open ROM
    // stays as it was. Then TakeFileAsItIsNow gives the document its copy.
    emscripten::val Open(const emscripten::val& header, const emscripten::val& area, double fileSize,
                         const std::string& shownName, bool acceptDoubts);
    emscripten::val IsOpen() const;

    // The 32 fields of team as a field shows each: {shown, stored, original}.
    emscripten::val TeamFields(int team) const;
    // The records as edited, as the file holds them, and as first opened.
    emscripten::val Stats() const;
    emscripten::val UnsavedTeams() const;

    // The field of cell now reads text: {valid, changed}. A text that spells
    // a number stores it clamped to the column; all changes to one field in
    // a row are one step, until LeaveField.
    emscripten::val TypeIntoField(int cell, const std::string& text);
    emscripten::val LeaveField();

    // {undo, redo}: the names of the steps Undo and Redo would take, as
    // messages (roster/step_names.h), or null for none. Every name a
    // command gives below is one of roster::StepNames' sources.
    emscripten::val History() const;
    // The lowest cell the step changed, or null.
    emscripten::val Undo();
    emscripten::val Redo();

    // Puts bytes, what the real file holds now, into the copy (after an open,
    // the first copy, which saves work on), and returns the teams another
    // program changed there since the file was last read or written here
    // (or judged). RomReplaced where its size or header differ.
    emscripten::val TakeFileAsItIsNow(const emscripten::val& bytes);
    // Whether a save in place still needs a copy of the file kept (none was
    // kept since the open, nor forgone).
    emscripten::val NeedsBackup() const;
    // A copy was stored, and committed, as backup (its name), or the user
    // chose to save without one (""); it holds until the next open.
    emscripten::val BackupSettled(const std::string& backup);
    // The original-size rule of Compare With Original, for a file of size
    // bytes named name against the open ROM named romName; an error
    // (kind NotTheOriginal) where the sizes differ.
    emscripten::val CheckOriginalSize(double size, const std::string& name, const std::string& romName) const;
    // Each team's total as the roster overview shows it.
    emscripten::val TeamTotals() const;
    // The core's rule for the copy of the open file before its first save:
    // {name, prune (the names among names that then go), mine (those that
    // are copies of this ROM)}, named at time
    // (seconds since 1970, UTC), kept copies of each ROM staying.
    emscripten::val PlanBackup(const emscripten::val& names, double time, int kept) const;
    // The four records of team as they go into the file: [{offset, bytes}].
    emscripten::val RecordWrites(int team) const;
    // Writes team's records into the copy: {changedOutside}; unless
    // overwrite, nothing is written where another program changed them.
    // For a download of the copy.
    emscripten::val Save(int team, bool overwrite);
    // A save the page writes into the file itself, checked against the copy
    // as TakeFileAsItIsNow last filled it: {changedOutside, writes, offset,
    // bytes}. Where writes, exactly one of PlannedSaveWritten, once the bytes
    // are in the file, or PlannedSaveFailed (mayHaveWritten where a write
    // was begun) follows: the records count as saved as they were when
    // planned, whatever is edited meanwhile.
    emscripten::val PlanSave(int team, bool overwrite);
    emscripten::val PlannedSaveWritten();
    emscripten::val PlannedSaveFailed(bool mayHaveWritten);
    // The copy's bytes, for a download.
    emscripten::val FileBytes() const;
    // The file as edited: the copy's bytes with every record as edited, for
    // a patch of the edits.
    emscripten::val EditedImage() const;
    // Sets every record to stats (128 bytes) as one step named name ("Import
    // Table"): whether any value changed.
    emscripten::val ChangeAll(const std::string& name, const emscripten::val& stats);
    // The records a comparison and a revert take as the unedited game's.
    emscripten::val SetOriginal(const emscripten::val& stats);
    // Revert Fighter and Revert Team: count cells from firstCell on as the
    // original has them, as one step named name.
    emscripten::val Revert(int firstCell, int count, const std::string& name);
    // Copy Fighter and Copy Team: count records from team's member on as text.
    emscripten::val CopyRecords(int team, int member, int count) const;
    // Paste Fighter and Paste Team, as one step named name; a text that does
    // not hold them is refused whole (kind PasteError).
    emscripten::val PasteRecords(int team, int member, int count, const std::string& text, const std::string& name);
    // Adjust Stats: {changed, heldAtLimit, keptBeyondRange} of adjustment
    // ({stat (or null), scope: "fighter", "team" or "all", team, member,
    // operation: "set", "add" or "scale", amount (the text typed)}); applied
    // as one step named name unless only previewed. An amount outside its
    // operation's range is refused (kind AdjustmentError).
    emscripten::val AdjustStats(const TAdjustmentInput& adjustment, const std::string& name, bool apply);
    // Randomize Stats from seed, the options as their one line of text
    // (roster/random_options_text.h), for the shown fighter member of team:
    // {stats (the records after), teamGap (or null), totalsBefore and
    // totalsAfter (each team's total of the stats chosen)}; applied as one step
    // named with the seed unless only previewed. Impossible options are
    // refused in the core's words (kind RandomizeError).
    emscripten::val Randomize(const std::string& seed, const std::string& options, int team, int member, bool apply);
    // The roster overview's rows, one per record: {shown, original (the ten
    // columns' values after the Fighter's, the Total last), stored (the
    // eight bytes), storedTotal}.
    emscripten::val Overview() const;
    // A block of the overview pasted as text onto place ({records (the rows
    // shown, top to bottom), top, bottom, left, right}), with texts ({header,
    // fighters, cellNames: a name per record and column}) as the page shows
    // them; one step named name. A block that does not fit or holds anything
    // else is refused whole (kind PasteError).
    emscripten::val PasteBlock(const TBlockPlaceInput& place, const TBlockTextsInput& texts, const std::string& text,
                               const std::string& name);
    // A shared link's changes laid over the records as one step named name,
    // after the link's base is checked against opened, the file as opened
    // (named romName): the number of changes. ELinkError (kind LinkError)
    // for a link that is not well formed or was made for another ROM.
    emscripten::val ApplySharedLink(const std::string& text, const emscripten::val& opened, const std::string& linkName,
                                    const std::string& romName, const std::string& name);

    // This tab's journal of the changes not saved, for the file named name
    // at time (milliseconds since 1970, UTC, as JavaScript counts): its text
    // (recovery/journal.h), or null where nothing is unsaved.
    emscripten::val Journal(const std::string& name, double time) const;
    // Whether the open file is no longer as the journal's text knew it
    // (another program changed it since).
    emscripten::val JournalFileChanged(const std::string& journal) const;
    // A closed tab's journal's changes laid over the records as the file
    // holds them now, as one step named name: whether any value changed.
    emscripten::val Recover(const std::string& journal, const std::string& name);

private:
    void RequireOpen() const;

    roster::TRomDocument document_;
    std::optional<roster::TPlannedSave> planned_;
};

}  // namespace web
