/*
 * Renders one finished TStackOutcome as text, CSV or JSON. WriteApplyPreview picks the writer, and
 * each takes the same path: the patches in order, then the conflicts, then the result. An optional
 * effect marks a patch that was applied and an optional result an outcome that can be written, so
 * the writers test both before looking inside. StatusWord and KindWord give CSV and JSON the same
 * fixed words, while full sentences come from patch_stack.
 */
#include "cli/apply_report.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "cli/visible_text.h"
#include "patch/crc32.h"
#include "patch_stack/stack_report.h"
#include "table/table_fields.h"
#include "table/table_writer.h"

namespace cli {
namespace {

using patch_stack::TAppliedPatch;
using patch_stack::TBaseCheck;
using patch_stack::TConflict;
using patch_stack::TStackOutcome;

// These words land in the CSV note and the JSON status, where scripts may compare them, so
// changing one changes the output format. With no default in the switch, a compiler can warn when
// a new status is left out; the empty string is reached only by a value outside the cases.
std::string_view StatusWord(TBaseCheck::TStatus status) {
    using enum TBaseCheck::TStatus;
    switch (status) {
        case NotStated: return "not stated";
        case Matches: return "matches";
        case MatchesWithoutHeader: return "matches without header";
        case Mismatch: return "mismatch";
        case MismatchIgnored: return "mismatch ignored";
        case NotReached: return "not reached";
    }
    return "";
}

// In the CSV these share the kind column with the findings on single patches, so a patch that
// changes the size (size) stays apart from two patches that disagree on it (size-conflict).
std::string_view KindWord(TConflict::TKind kind) {
    using enum TConflict::TKind;
    switch (kind) {
        case Bytes: return "conflict";
        case Size: return "size-conflict";
        case CutShort: return "cut-conflict";
    }
    return "";
}

// The star belongs to the single value, so a line can mark either side of a change: a 200 beyond
// its column's range shows as 200*, one within it as 200.
std::string Value(int cell, std::uint8_t value) {
    return std::to_string(value) + (patch_stack::BeyondRange(cell, value) ? "*" : "");
}

bool AnyBeyondRange(const TStackOutcome& outcome) {
    for (const TAppliedPatch& patch : outcome.patches) {
        if (!patch.effect) continue;
        if (std::ranges::any_of(patch.effect->stats, [](const auto& change) { return patch_stack::BeyondRange(change); })) {
            return true;
        }
    }
    return false;
}

// The judgement is read only where a result exists; the two are taken to come together.
std::string ResultLine(const TStackOutcome& outcome) {
    if (!outcome.result) return "nothing to write";
    return std::to_string(outcome.result->size()) + " bytes, CRC32 " +
           patch::FormatCrc32(patch::Crc32(*outcome.result)) + ". " +
           patch_stack::JudgementText(*outcome.judgement).English();
}

void WriteText(const TStackOutcome& outcome, const std::string& baseName, bool inOrder, std::ostream& out) {
    for (std::size_t i = 0; i < outcome.patches.size(); ++i) {
        const TAppliedPatch& patch = outcome.patches[i];
        out << (i ? "\n" : "") << VisibleName(patch.name) << '\n';
        out << "  " << VisibleMessage(patch_stack::BaseText(patch, BaseName(outcome, i, baseName, inOrder)).English())
            << '\n';
        // Printed before the test for an effect, so the notes of a patch that was not applied are
        // shown too.
        if (const std::vector<std::string> notes = patch_stack::NotesLines(patch.notes); !notes.empty()) {
            out << "  notes:\n";
            for (const std::string& line : notes) out << "    " << line << '\n';
        }
        if (!patch.effect) continue;
        const patch_stack::TPatchEffect& effect = *patch.effect;
        for (const patch_stack::TStatChange& change : effect.stats) {
            // A cell that is cut off gets words in place of a value, so its to is not read.
            out << "  " << table::CellNameText(change.cell).English() << ": " << Value(change.cell, change.from)
                << " -> " << (change.cutOff ? std::string("cut off") : Value(change.cell, change.to)) << '\n';
        }
        // Missing stat and byte changes are said outright, so a patch that alters nothing does not
        // look like a report broken off. The size line appears only where SizeText has something
        // to say.
        if (effect.stats.empty()) out << "  no stat changes\n";
        if (effect.otherBytes == 0) {
            out << "  no other byte changes\n";
        } else {
            out << "  " << effect.otherBytes << (effect.otherBytes == 1 ? " other byte changes: " : " other bytes change: ")
                << patch_stack::RangesText(effect.otherRanges) << '\n';
        }
        if (const std::string size = patch_stack::SizeText(effect).English(); !size.empty()) {
            out << "  " << size << '\n';
        }
    }
    if (!outcome.conflicts.empty()) {
        out << "\nConflicts:\n";
        for (const TConflict& conflict : outcome.conflicts) {
            out << "  " << VisibleMessage(patch_stack::ConflictText(outcome, conflict).English()) << '\n';
        }
    }
    out << "\nResult: " << VisibleMessage(ResultLine(outcome)) << '\n';
    if (AnyBeyondRange(outcome)) {
        out << "* beyond the editor's range for its column\n";
    }
}

// Every row after the header goes through row, which keeps it at ten fields. A fighter fills three
// of them, so its empty form is two commas and not an empty string: a base row then still has nine
// commas, and offset stays the sixth column.
void WriteCsv(const TStackOutcome& outcome, std::ostream& out) {
    // A fighter's three fields, or none.
    const auto fighter = [](std::optional<int> cell) -> std::string {
        if (!cell) return ",,";
        // Members count from 0 in a cell and from 1 for readers, so the first prints as 1.
        // StatOfCell counts from the first stat, and FirstStatField moves that past the fields
        // before the stats.
        return table::TeamName(roster::TeamOfCell(*cell)) + ',' + std::to_string(roster::MemberOfCell(*cell) + 1) + ',' +
               table::FieldName(table::FirstStatField + roster::StatOfCell(*cell));
    };
    const auto row = [&](const std::string& patch, std::string_view kind, std::optional<int> cell,
                         const std::string& offset, const std::string& length, const std::string& from,
                         const std::string& to, const std::string& note) {
        // The patch name and the note can hold free text, so these two pass through CsvField; the
        // rest are fixed words, table names and formatted numbers.
        out << table::CsvField(VisibleName(patch)) << ',' << kind << ',' << fighter(cell) << ',' << offset << ',' << length << ','
            << from << ',' << to << ',' << table::CsvField(note) << '\n';
    };
    const auto number = [](std::uint64_t value) { return std::to_string(value); };
    out << "patch,kind,team,member,stat,offset,length,from,to,note\n";
    for (const TAppliedPatch& patch : outcome.patches) {
        const TBaseCheck& base = patch.base;
        // With NotStated and NotReached there was no comparison, so both CRC32 columns stay empty.
        const bool stated = base.status != TBaseCheck::TStatus::NotStated && base.status != TBaseCheck::TStatus::NotReached;
        row(patch.name, "base", std::nullopt, "", "", stated ? patch::FormatCrc32(base.expected.crc) : "",
            stated ? patch::FormatCrc32(base.found.crc) : "", std::string(StatusWord(base.status)));
        if (!patch.effect) continue;
        for (const patch_stack::TStatChange& change : patch.effect->stats) {
            // A stat is a single byte, hence the fixed length of 1. For a cut off cell to is empty
            // and the note says why; that note wins over "beyond range".
            row(patch.name, "stat", change.cell, number(patch_stack::CellOffset(change.cell)), "1", number(change.from),
                change.cutOff ? "" : number(change.to),
                change.cutOff ? "cut off" : patch_stack::BeyondRange(change) ? "beyond range" : "");
        }
        for (const patch_stack::TByteRange& range : patch.effect->otherRanges) {
            row(patch.name, "bytes", std::nullopt, number(range.offset), number(range.length), "", "", "");
        }
        // A row appears only for a real change of size, whereas the JSON gives both sizes for each
        // applied patch.
        if (patch.effect->sizeAfter != patch.effect->sizeBefore) {
            row(patch.name, "size", std::nullopt, "", "", number(patch.effect->sizeBefore),
                number(patch.effect->sizeAfter), "");
        }
    }
    for (const TConflict& conflict : outcome.conflicts) {
        const std::string& first = outcome.patches[conflict.first].name;
        const std::string& second = outcome.patches[conflict.second].name;
        // The first patch names the row and the second goes into the note, with from and to in the
        // same order: 5 from the first against 9 from the second gives from 5, to 9. A CutShort
        // row prints only the first patch's size, so its to stays empty.
        switch (conflict.kind) {
            case TConflict::TKind::Bytes:
                row(first, KindWord(conflict.kind), conflict.cell, number(conflict.offset), number(conflict.length),
                    number(conflict.firstValue), number(conflict.secondValue), second);
                break;
            case TConflict::TKind::Size:
                row(first, KindWord(conflict.kind), std::nullopt, "", "", number(conflict.firstSize),
                    number(conflict.secondSize), second);
                break;
            case TConflict::TKind::CutShort:
                row(first, KindWord(conflict.kind), std::nullopt, number(conflict.offset), "", number(conflict.firstSize),
                    "", second);
                break;
        }
    }
    // Written last and without a patch name, even where there is nothing to write, so output
    // lacking this row is incomplete.
    row("", "result", std::nullopt, "", "", "", outcome.result ? number(outcome.result->size()) : "",
        outcome.result ? patch_stack::JudgementText(*outcome.judgement).English() : "nothing to write");
}

nlohmann::ordered_json Sum(const patch_stack::TFileSum& sum) {
    return {{"size", sum.size}, {"crc32", patch::FormatCrc32(sum.crc)}};
}

// Must agree with the fighter fields of the CSV: the same names, and members counted from 1.
nlohmann::ordered_json Fighter(int cell) {
    return {{"team", table::TeamName(roster::TeamOfCell(cell))},
            {"member", roster::MemberOfCell(cell) + 1},
            {"stat", table::FieldName(table::FirstStatField + roster::StatOfCell(cell))}};
}

// ordered_json prints keys in the order they are first set, so the sequence of assignments below
// is the layout of the output.
void WriteJson(const TStackOutcome& outcome, const std::string& baseName, bool inOrder, std::ostream& out) {
    nlohmann::ordered_json json;
    json["in_order"] = inOrder;
    // Made an array up front because a fresh JSON value is null: with nothing pushed it would
    // print null in place of []. The same holds for stats, ranges and conflicts below.
    json["patches"] = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < outcome.patches.size(); ++i) {
        const TAppliedPatch& patch = outcome.patches[i];
        const TBaseCheck& base = patch.base;
        nlohmann::ordered_json entry;
        entry["patch"] = patch.name;
        entry["format"] = patch.format == patch::TPatchFormat::Ips ? "IPS" : "BPS";
        // As shown, a line each: a patch's notes may hold anything.
        entry["notes"] = patch_stack::NotesLines(patch.notes);
        nlohmann::ordered_json check{{"status", StatusWord(base.status)},
                                     {"text", patch_stack::BaseText(patch, BaseName(outcome, i, baseName, inOrder)).English()}};
        // The sums are left out altogether where nothing was compared, so a reader should go by
        // status first. Where they are given, found_without_header is there too, but null if no
        // such sum exists.
        if (base.status != TBaseCheck::TStatus::NotStated && base.status != TBaseCheck::TStatus::NotReached) {
            check["expected"] = Sum(base.expected);
            check["found"] = Sum(base.found);
            check["found_without_header"] = base.foundWithoutHeader ? Sum(*base.foundWithoutHeader) : nullptr;
        }
        entry["base"] = check;
        // Tells a reader whether stats, other_bytes and size follow: for a patch that was not
        // applied these keys are absent, not empty.
        entry["applied"] = patch.effect.has_value();
        if (patch.effect) {
            nlohmann::ordered_json stats = nlohmann::ordered_json::array();
            for (const patch_stack::TStatChange& change : patch.effect->stats) {
                nlohmann::ordered_json stat = Fighter(change.cell);
                stat["from"] = change.from;
                // Both arms are made JSON values by hand, since nullptr and a number have no
                // common type for the conditional.
                stat["to"] = change.cutOff ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(change.to);
                stat["cut_off"] = change.cutOff;
                stat["beyond_range"] = patch_stack::BeyondRange(change);
                stats.push_back(stat);
            }
            entry["stats"] = stats;
            nlohmann::ordered_json ranges = nlohmann::ordered_json::array();
            for (const patch_stack::TByteRange& range : patch.effect->otherRanges) {
                ranges.push_back({{"offset", range.offset}, {"length", range.length}});
            }
            entry["other_bytes"] = {{"count", patch.effect->otherBytes}, {"ranges", ranges}};
            entry["size"] = {{"from", patch.effect->sizeBefore}, {"to", patch.effect->sizeAfter}};
        }
        json["patches"].push_back(entry);
    }
    json["conflicts"] = nlohmann::ordered_json::array();
    for (const TConflict& conflict : outcome.conflicts) {
        nlohmann::ordered_json entry{
            {"kind", KindWord(conflict.kind)},
            {"patches", {outcome.patches[conflict.first].name, outcome.patches[conflict.second].name}}};
        // Bytes and CutShort conflicts happen at a place and carry an offset; Size has the two
        // sizes instead. Bytes adds its length, both values and, where cell is set, the fighter;
        // CutShort adds the first patch's size.
        if (conflict.kind == TConflict::TKind::Size) {
            entry["sizes"] = {conflict.firstSize, conflict.secondSize};
        } else {
            entry["offset"] = conflict.offset;
        }
        if (conflict.kind == TConflict::TKind::Bytes) {
            entry["length"] = conflict.length;
            entry["values"] = {conflict.firstValue, conflict.secondValue};
            if (conflict.cell) entry["fighter"] = Fighter(*conflict.cell);
        }
        if (conflict.kind == TConflict::TKind::CutShort) entry["size"] = conflict.firstSize;
        entry["text"] = patch_stack::ConflictText(outcome, conflict).English();
        json["conflicts"].push_back(entry);
    }
    if (outcome.result) {
        json["result"] = {{"size", outcome.result->size()},
                          {"crc32", patch::FormatCrc32(patch::Crc32(*outcome.result))},
                          {"looks_like_this_game", outcome.judgement->LooksRight()},
                          {"judgement", patch_stack::JudgementText(*outcome.judgement).English()}};
    } else {
        // The key is there in either case, so null is how a script sees that nothing can be
        // written.
        json["result"] = nullptr;
    }
    // A name that is no UTF-8 still gives valid JSON.
    out << json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

}  // namespace

// In order, patch 2 is named after patches[1], while patch 0 has no earlier result and gets rom.
// The test for patch > 0 also keeps the unsigned patch - 1 from wrapping round. RunApply calls
// this too, so its notes and the preview name a base alike.
std::string BaseName(const TStackOutcome& outcome, std::size_t patch, const std::string& rom, bool inOrder) {
    return inOrder && patch > 0 ? "the result of " + outcome.patches[patch - 1].name : rom;
}

void WriteApplyPreview(const TStackOutcome& outcome, const std::string& baseName, bool inOrder,
                       std::optional<table::TTableFormat> format, std::ostream& out) {
    // Anything that is not Csv is taken as JSON, so a third table format would need its own branch
    // here. WriteCsv gets neither baseName nor inOrder, as none of its columns names the base.
    if (!format) {
        WriteText(outcome, baseName, inOrder, out);
    } else if (*format == table::TTableFormat::Csv) {
        WriteCsv(outcome, out);
    } else {
        WriteJson(outcome, baseName, inOrder, out);
    }
}

}  // namespace cli
