/*
 * Runs the jobs that need no open document: judging a ROM, looking into archives, randomizing,
 * making and stacking patches, shared links, and tables. Each function takes all it needs as
 * arguments, converts them to the core's types, calls the core and builds a JavaScript object from
 * the outcome. All but IsArchive do so inside Guarded, so a throw at any of these steps becomes an
 * error result. Nothing is remembered between calls except the file an imported table is written
 * to, which the next import may overwrite.
 */
#include "web/module/web_tasks.h"

#include "patch/archived_patches.h"
#include "roster/archived_rom.h"
#include "roster/random_options_text.h"
#include "roster/stat_randomizer.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "patch/archived_patches.h"
#include "patch/patch_file.h"
#include "patch/patch_format.h"
#include "patch/crc32.h"
#include "patch_stack/patch_stack.h"
#include "share/shared_link.h"
#include "patch_stack/stack_report.h"
#include "roster/archived_rom.h"
#include "roster/rom_check.h"
#include "roster/rom_judgement.h"
#include "table/table_format.h"
#include "table/table_import.h"
#include "table/table_writer.h"
#include "web/module/memory_file.h"
#include "web/module/message_json.h"
#include "web/module/web_inputs.h"
#include "web/module/web_result.h"

namespace web {
namespace {

using emscripten::val;

// Where the core reads the bytes it is given as files: one name per task,
// written anew each time.
std::string TaskFile(const std::string& name, std::span<const std::uint8_t> bytes) {
    const std::string path = "/task/" + name;
    WriteMemoryFile(path, bytes);
    return path;
}

// Keeps the order of the page's array, by which PreviewPatches later pairs each patch with its
// base name. The bytes are copied out of JavaScript here, so the inputs stay valid whatever the
// page does with its arrays.
std::vector<patch_stack::TPatchInput> PatchInputs(const val& patches) {
    std::vector<patch_stack::TPatchInput> inputs;
    const int count = patches["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        const TPatchInputVal patch = patches[i].as<TPatchInputVal>();
        inputs.push_back({patch.name, BytesOf(patch.bytes)});
    }
    return inputs;
}

// Serves both the changes of a single patch and those of the whole stack's result. The raw numbers
// go along with the display texts, so the page need not parse a text to get a value.
val StatChangesVal(const std::vector<patch_stack::TStatChange>& changes) {
    val stats = val::array();
    for (const patch_stack::TStatChange& change : changes) {
        val stat = val::object();
        stat.set("cell", change.cell);
        stat.set("from", change.from);
        stat.set("to", change.to);
        stat.set("cutOff", change.cutOff);
        // As the preview shows them: a value beyond its column, or cut off, named so.
        stat.set("fromText", ValOfJson(MessageJson(patch_stack::StatValueText(change.cell, change.from))));
        stat.set("toText", ValOfJson(MessageJson(patch_stack::ChangedValueText(change))));
        stats.call<void>("push", stat);
    }
    return stats;
}

val EffectVal(const patch_stack::TPatchEffect& effect) {
    val shown = val::object();
    shown.set("stats", StatChangesVal(effect.stats));
    // As a double this arrives as an ordinary JavaScript number, exact up to 2^53.
    shown.set("otherBytes", static_cast<double>(effect.otherBytes));
    shown.set("ranges", patch_stack::RangesText(effect.otherRanges));
    const text::TMessage size = patch_stack::SizeText(effect);
    // An empty English text means there is nothing to say about the size, and the page gets null
    // instead of a blank message.
    shown.set("size", size.English().empty() ? val::null() : ValOfJson(MessageJson(size)));
    return shown;
}


}  // namespace

val JudgeRom(const val& bytes, const std::string& shownName) {
    return Guarded([&] {
        // Judged as held: no round trip through the in-memory file system.
        const std::vector<std::uint8_t> image = BytesOf(bytes);
        const roster::TJudgedRom judged = roster::JudgeRomContents(roster::RomContentsOfImage(image), shownName);
        val result = val::object();
        result.set("stats", BytesVal(judged.Stats()));
        result.set("statsOutside", judged.check.statsOutside);
        // Doubts are not an error: a file that raises them still returns its stats, and null means
        // the check passed. A file the core refuses to judge at all throws and comes back as an
        // error result.
        result.set("doubts", judged.check.LooksRight() ? val::null() : ValOfJson(MessageJson(judged.check.DoubtsText())));
        return result;
    });
}

// Answers with a bare boolean, not a {value} object, so a caller must not unwrap it as it does the
// results of the other functions here.
bool IsArchive(const val& bytes) {
    return roster::IsArchive(BytesOf(bytes));
}

val ArchiveRoms(const val& bytes, const std::string& shownName) {
    return Guarded([&] {
        val names = val::array();
        for (const std::string& name : roster::RomEntriesIn(BytesOf(bytes), shownName)) names.call<void>("push", name);
        return names;
    });
}

// The archive's bytes are handed over again with the entry's name, because ArchiveRoms keeps
// nothing of the archive it listed.
val RomInArchive(const val& bytes, const std::string& shownName, const std::string& entry) {
    return Guarded([&] {
        return BytesVal(roster::RomInArchive(BytesOf(bytes), shownName, entry).image);
    });
}

val PatchesIn(const val& bytes, const std::string& shownName) {
    return Guarded([&] {
        val patches = val::array();
        for (const patch::TNamedPatch& read : patch::PatchesIn(BytesOf(bytes), shownName)) {
            // These objects have the same two fields as TPatchInputVal, so the page can pass them
            // on to PreviewPatches or ApplyPatches as they are. Renaming a field here means
            // renaming it there too.
            val named = val::object();
            named.set("name", read.name);
            named.set("bytes", BytesVal(read.bytes));
            patches.call<void>("push", named);
        }
        return patches;
    });
}

val RandomizeStats(const val& records, const std::string& seed, const std::string& options) {
    return Guarded([&] {
        const roster::TRandomized randomized =
            roster::RandomizeStats(StatsOf(records), seed, roster::ParseRandomOptions(options));
        val result = val::object();
        result.set("stats", BytesVal(randomized.stats));
        // Null means that no gap was worked out. The test is for presence, so a gap of 0 still
        // arrives as 0.
        result.set("teamGap", randomized.teamGap ? val(*randomized.teamGap) : val::null());
        return result;
    });
}

// The counterpart of RandomOptionsLine: this one takes the line of text apart into an object, that
// one builds the line from an object with the same fields. A field added to one has to be added to
// the other, or it is lost on the way through the page.
val ReadRandomOptions(const std::string& text) {
    return Guarded([&] {
        const roster::TRandomOptions options = roster::ParseRandomOptions(text);
        val read = val::object();
        read.set("mode", std::string(roster::RandomModeName(options.mode)));
        read.set("scope", std::string(options.scope == roster::TRandomScope::All    ? "all"
                                      : options.scope == roster::TRandomScope::Team ? "team"
                                                                                    : "fighter"));
        val stats = val::array();
        val bounds = val::array();
        // stats and bounds run in parallel, one entry per stat at the same index. A stat with
        // minimum 3 and maximum 9 gets the pair [3, 9], which RandomOptionsLine reads back by
        // positions 0 and 1.
        for (std::size_t stat = 0; stat < options.stats.size(); ++stat) {
            stats.call<void>("push", options.stats[stat]);
            val bound = val::array();
            bound.call<void>("push", options.bounds[stat].minimum);
            bound.call<void>("push", options.bounds[stat].maximum);
            bounds.call<void>("push", bound);
        }
        read.set("stats", stats);
        read.set("bounds", bounds);
        read.set("tolerance", options.tolerance);
        read.set("team", options.team);
        read.set("member", options.member);
        return read;
    });
}

val RandomOptionsLine(const val& given) {
    return Guarded([&] {
        roster::TRandomOptions options;
        options.mode = roster::ParseRandomMode(given["mode"].as<std::string>());
        const std::string scope = given["scope"].as<std::string>();
        // The names are those ReadRandomOptions gives out. Any text other than "team" and
        // "fighter" stands for All.
        options.scope = scope == "team" ? roster::TRandomScope::Team
                        : scope == "fighter" ? roster::TRandomScope::Fighter
                                             : roster::TRandomScope::All;
        // The count comes from the core's options and not from the page's arrays, so both arrays
        // must hold an entry for each stat, including those not chosen.
        for (std::size_t stat = 0; stat < options.stats.size(); ++stat) {
            options.stats[stat] = given["stats"][stat].as<bool>();
            options.bounds[stat] = {given["bounds"][stat][0].as<int>(), given["bounds"][stat][1].as<int>()};
        }
        options.tolerance = given["tolerance"].as<int>();
        options.team = given["team"].as<int>();
        options.member = given["member"].as<int>();
        return val(roster::RandomOptionsText(options));
    });
}

val MakePatch(const std::string& format, const val& original, const val& edited, const std::string& editedName,
              const std::string& notes) {
    return Guarded([&] {
        const std::optional<patch::TPatchFormat> named = patch::PatchFormatNamed(format);
        // The lookup gives an empty optional for a name it does not know. It is tested before use,
        // and the throw reaches the page as an error of kind "Error".
        if (!named) {
            throw std::invalid_argument("no patch format is named " + format);
        }
        return BytesVal(patch::MakePatchOf(*named, BytesOf(original), BytesOf(edited), editedName, notes).bytes);
    });
}

// Makes the same StackPatches call as PreviewPatches but returns just the bytes and the number of
// conflicts, without the texts a preview shows. The result is null where the stack could not be
// applied, which is not reported as an error.
val ApplyPatches(const val& base, const val& patches, bool inOrder, bool ignoreChecksum, const std::string& resultName) {
    return Guarded([&] {
        const patch_stack::TStackOutcome outcome =
            patch_stack::StackPatches(BytesOf(base), PatchInputs(patches), {inOrder, ignoreChecksum}, resultName);
        val result = val::object();
        result.set("result", outcome.result ? BytesVal(*outcome.result) : val::null());
        result.set("conflicts", static_cast<int>(outcome.conflicts.size()));
        return result;
    });
}


val PreviewPatches(const val& base, const val& patches, bool inOrder, bool ignoreChecksum, const val& baseNames,
                   const std::string& resultName) {
    return Guarded([&] {
        const std::vector<patch_stack::TPatchInput> inputs = PatchInputs(patches);
        // Base names are matched to patches by index alone, so lists of different lengths are
        // refused before any patching is done.
        if (baseNames["length"].as<int>() != static_cast<int>(inputs.size())) {
            throw std::invalid_argument("one base name for each patch");
        }
        const patch_stack::TStackOutcome outcome =
            patch_stack::StackPatches(BytesOf(base), inputs, {inOrder, ignoreChecksum}, resultName);
        val shown = val::array();
        for (std::size_t i = 0; i < outcome.patches.size(); ++i) {
            const patch_stack::TAppliedPatch& applied = outcome.patches[i];
            val patch = val::object();
            patch.set("name", applied.name);
            patch.set("format", std::string(patch::PatchFormatName(applied.format)));
            // True for a definite mismatch alone. Any other status gives false, and the base text
            // below carries the details.
            patch.set("mismatch", applied.base.status == patch_stack::TBaseCheck::TStatus::Mismatch);
            const std::string baseName = baseNames[static_cast<int>(i)].as<std::string>();
            patch.set("base", ValOfJson(MessageJson(patch_stack::BaseText(applied, baseName))));
            patch.set("effect", applied.effect ? EffectVal(*applied.effect) : val::null());
            val notes = val::array();
            for (const std::string& line : patch_stack::NotesLines(applied.notes)) {
                notes.call<void>("push", line);
            }
            patch.set("notes", notes);
            // Starts as false for each patch, since conflicts are known for the stack as a whole
            // and are marked in the loop further down, once all patches are in the array.
            patch.set("conflicts", false);
            shown.call<void>("push", patch);
        }
        val conflicts = val::array();
        for (const patch_stack::TConflict& conflict : outcome.conflicts) {
            conflicts.call<void>("push", ValOfJson(MessageJson(patch_stack::ConflictText(outcome, conflict))));
            // A conflict names its two patches by their index in outcome.patches, which is also
            // their index in shown. Indexing gives a handle to the object already in the array, so
            // set changes it in place. A conflict between 0 and 2 marks those two and leaves 1 as
            // it was; a patch in several conflicts is simply marked again.
            shown[conflict.first].set("conflicts", true);
            shown[conflict.second].set("conflicts", true);
        }
        val result = val::object();
        result.set("patches", shown);
        result.set("conflicts", conflicts);
        result.set("blocked", patch_stack::Blocked(outcome));
        // Says the same as result being non-null further down, while blocked is the core's
        // separate verdict on the outcome.
        result.set("applicable", outcome.result.has_value());
        result.set("resultStats", StatChangesVal(outcome.resultStats));
        result.set("result", outcome.result ? BytesVal(*outcome.result) : val::null());
        result.set("judgement", outcome.judgement ? ValOfJson(MessageJson(patch_stack::JudgementText(*outcome.judgement))) : val::null());
        return result;
    });
}

val SharedLinkText(const val& base, const val& edited, const std::string& seed, const std::string& options) {
    return Guarded([&] {
        // An empty seed means the stats were not randomized. The link then carries no seed, and
        // options is ignored whatever it holds.
        const std::optional<share::TSharedSeed> randomized =
            seed.empty() ? std::nullopt : std::optional(share::TSharedSeed{seed, options});
        return val(share::SharedLinkText(BytesOf(base), StatsOf(edited), randomized));
    });
}

// Describes a link without needing a ROM: its base's size and checksum, how many changes it holds
// and its seed, if any. Neither the base is compared nor a change applied here;
// TWebDocument::ApplySharedLink does both.
val ReadSharedLink(const std::string& text) {
    return Guarded([&] {
        const share::TSharedStats shared = share::ReadSharedLink(text);
        val result = val::object();
        result.set("size", static_cast<double>(shared.base.size));
        result.set("crc", patch::FormatCrc32(shared.base.crc));
        result.set("changes", static_cast<int>(shared.changes.size()));
        result.set("seed", shared.seed ? val(shared.seed->seed) : val::null());
        return result;
    });
}

// Takes the records from the page rather than from the open document, so whichever table it
// passes, edited or not, is the one written. An unknown format name is refused as in MakePatch.
val ExportTable(const val& stats, const std::string& format) {
    return Guarded([&] {
        const std::optional<table::TTableFormat> named = table::TableFormatNamed(format);
        if (!named) {
            throw std::invalid_argument("no table format is named " + format);
        }
        return val(table::ExportTable(StatsOf(stats), *named));
    });
}

// Works out the records as the table would leave them, but changes no document: the page gets the
// 128 stats back and can hand them to TWebDocument::ChangeAll. Both fileStats and records must be
// full tables, or StatsOf throws.
val ImportTable(const val& tableBytes, const std::string& shownName, const val& fileStats, const val& records) {
    return Guarded([&] {
        // The table's own extension tells its format.
        const std::string extension = std::filesystem::path(shownName).extension().string();
        const std::string path = TaskFile("table" + extension, BytesOf(tableBytes));
        const table::TImportedTable imported = table::ImportTableFile(path, shownName, StatsOf(fileStats), StatsOf(records));
        val result = val::object();
        result.set("stats", BytesVal(imported.stats));
        result.set("rows", static_cast<int>(imported.rows));
        result.set("changed", static_cast<int>(imported.changed.size()));
        return result;
    });
}

}  // namespace web
