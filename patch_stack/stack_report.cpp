/*
 * Puts the outcome of a stack into messages for the user: how each patch fits its base, what
 * conflicts, how the size changes and how the result looks. The functions read finished outcome
 * structures and change nothing. The small helpers at the top turn names, numbers, checksums and
 * bytes into message arguments, and the larger functions pick a sentence by status or kind and
 * fill it with them. An empty message means there is nothing to say.
 */
#include "patch_stack/stack_report.h"

#include <cstdio>

#include "patch/crc32.h"
#include "table/table_fields.h"

namespace patch_stack {
namespace {

using text::TMessage;

TMessage Name(const std::string& name) { return TMessage::Verbatim(name); }
TMessage Number(std::uint64_t value) { return TMessage::Verbatim(std::to_string(value)); }
TMessage Crc(std::uint32_t crc) { return TMessage::Verbatim(patch::FormatCrc32(crc)); }

// Two digits at least, so 5 reads 0x05. The text needs five characters with its end mark, well
// within the buffer.
TMessage Byte(std::uint8_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value);
    return TMessage::Verbatim(text);
}

}  // namespace

// Pads to five hex digits and grows beyond that: 0x10 reads 0x00010. The longest 64-bit value
// takes 19 characters with its end mark, so 24 hold it.
std::string Offset(std::uint64_t offset) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%05llX", static_cast<unsigned long long>(offset));
    return text;
}

// Shows the first limit ranges and counts the rest. Ranges of 1 byte at 0x10 and 4 bytes at 0x20
// read "0x00010, 0x00020-0x00023"; with a limit of 1, the second gives way to an ellipsis and
// "(+1)".
std::string RangesText(const std::vector<TByteRange>& ranges, std::size_t limit) {
    std::string text;
    for (std::size_t i = 0; i < ranges.size() && i < limit; ++i) {
        text += (i ? ", " : "") + Offset(ranges[i].offset);
        // The end shown is the last byte in the range, hence the minus 1. A single byte gets no
        // end.
        if (ranges[i].length > 1) text += "-" + Offset(ranges[i].offset + ranges[i].length - 1);
    }
    if (ranges.size() > limit) text += " \u2026 (+" + std::to_string(ranges.size() - limit) + ")";
    return text;
}

TMessage BaseText(const TAppliedPatch& patch, const std::string& baseName) {
    const TBaseCheck& base = patch.base;
    using enum TBaseCheck::TStatus;
    switch (base.status) {
        case NotStated:
            return {ZEMBRIT_TEXT("Patches", "%1 is an IPS patch, which states nothing of the ROM it was made for"),
                    {Name(patch.name)}};
        case Matches:
            return {ZEMBRIT_TEXT("Patches", "%1 was made for %2 (%3 bytes, CRC32 %4)"),
                    {Name(patch.name), Name(baseName), Number(base.found.size), Crc(base.found.crc)}};
        // Quotes the expected sums, because the found ones are those of the file with its header
        // and would not fit the words "without its header".
        case MatchesWithoutHeader:
            return {ZEMBRIT_TEXT("Patches", "%1 was made for %2 without its 16-byte header (%3 bytes, CRC32 %4); "
                                            "it applies to that data, and the header stays"),
                    {Name(patch.name), Name(baseName), Number(base.expected.size), Crc(base.expected.crc)}};
        case Mismatch:
        case MismatchIgnored: {
            // Built once for both statuses. The longer wording needs the sums without the header,
            // which are there only when foundWithoutHeader is set.
            TMessage mismatch =
                base.foundWithoutHeader
                    ? TMessage(ZEMBRIT_TEXT("Patches", "%1 was made for another ROM: it expects %2 bytes with CRC32 "
                                                       "%3, and %4 has %5 bytes with CRC32 %6, or %7 bytes with "
                                                       "CRC32 %8 without its 16-byte header"),
                               {Name(patch.name), Number(base.expected.size), Crc(base.expected.crc), Name(baseName),
                                Number(base.found.size), Crc(base.found.crc), Number(base.foundWithoutHeader->size),
                                Crc(base.foundWithoutHeader->crc)})
                    : TMessage(ZEMBRIT_TEXT("Patches", "%1 was made for another ROM: it expects %2 bytes with CRC32 "
                                                       "%3, and %4 has %5 bytes with CRC32 %6"),
                               {Name(patch.name), Number(base.expected.size), Crc(base.expected.crc), Name(baseName),
                                Number(base.found.size), Crc(base.found.crc)});
            if (base.status == Mismatch) return mismatch;
            // The whole mismatch sentence becomes the argument of this one, so both statuses give
            // the same facts.
            return {ZEMBRIT_TEXT("Patches", "%1; it is applied all the same, as asked"), {mismatch}};
        }
        case NotReached:
            return {ZEMBRIT_TEXT("Patches", "%1 is not applied: a patch before it could not be"), {Name(patch.name)}};
    }
    return {};
}

// The conflict's indexes are positions in outcome.patches, so it must come from the same outcome.
// Merged keeps the two in step by adding an entry for each patch, even a refused one.
TMessage ConflictText(const TStackOutcome& outcome, const TConflict& conflict) {
    const TMessage first = Name(outcome.patches[conflict.first].name);
    const TMessage second = Name(outcome.patches[conflict.second].name);
    using enum TConflict::TKind;
    switch (conflict.kind) {
        case Bytes:
            // A stat is named and its values are given in decimal; a plain byte is given by
            // offset, with its values in hex.
            if (conflict.cell) {
                return {ZEMBRIT_TEXT("Patches", "%1 and %2 both change %3: %4 and %5"),
                        {first, second, table::CellNameText(*conflict.cell), Number(conflict.firstValue),
                         Number(conflict.secondValue)}};
            }
            if (conflict.length == 1) {
                return {ZEMBRIT_TEXT("Patches", "%1 and %2 both change the byte at %3: %4 and %5"),
                        {first, second, TMessage::Verbatim(Offset(conflict.offset)),
                         Byte(conflict.firstValue), Byte(conflict.secondValue)}};
            }
            // No values here: the conflict holds those of its first byte alone, which would
            // mislead for a longer stretch.
            return {ZEMBRIT_TEXT("Patches", "%1 and %2 both change the %3 bytes from %4 on, differently"),
                    {first, second, Number(conflict.length), TMessage::Verbatim(Offset(conflict.offset))}};
        case Size:
            return {ZEMBRIT_TEXT("Patches", "%1 and %2 both change the file's size: to %3 and to %4 bytes"),
                    {first, second, Number(conflict.firstSize), Number(conflict.secondSize)}};
        // Names one byte or stat even if the second patch loses more, as TMerge records one such
        // conflict for each patch.
        case CutShort:
            if (conflict.cell) {
                return {ZEMBRIT_TEXT("Patches", "%1 cuts the file to %2 bytes, and %3 changes %4 beyond that"),
                        {first, Number(conflict.firstSize), second, table::CellNameText(*conflict.cell)}};
            }
            return {ZEMBRIT_TEXT("Patches", "%1 cuts the file to %2 bytes, and %3 changes the byte at %4 beyond that"),
                    {first, Number(conflict.firstSize), second, TMessage::Verbatim(Offset(conflict.offset))}};
    }
    return {};
}

// Gives an empty message where the sizes are equal, so a caller can leave the line out.
TMessage SizeText(const TPatchEffect& effect) {
    if (effect.sizeAfter > effect.sizeBefore) {
        return {ZEMBRIT_TEXT("Patches", "The file grows from %1 to %2 bytes"),
                {Number(effect.sizeBefore), Number(effect.sizeAfter)}};
    }
    if (effect.sizeAfter < effect.sizeBefore) {
        return {ZEMBRIT_TEXT("Patches", "The file is cut from %1 to %2 bytes"),
                {Number(effect.sizeBefore), Number(effect.sizeAfter)}};
    }
    return {};
}

TMessage JudgementText(const TJudgement& judgement) {
    if (judgement.LooksRight()) {
        return {ZEMBRIT_TEXT("Patches", "The result looks like a ROM of this game")};
    }
    return {ZEMBRIT_TEXT("Patches", "The result does not look like a ROM of this game: %1"), {judgement.Doubts()}};
}

// Tests the result and not the conflicts, since a refused checksum also leaves no result without
// adding a conflict.
bool Blocked(const TStackOutcome& outcome) { return !outcome.result; }

text::TMessage StatValueText(int cell, std::uint8_t value) {
    if (!BeyondRange(cell, value)) {
        return text::TMessage::Number(value);
    }
    // The remainder drops the fighter and leaves the column: with eight stats each, cell 19 is
    // column 3.
    const roster::TStatColumn& column = roster::StatColumns[static_cast<std::size_t>(cell % roster::StatsPerFighter)];
    return {ZEMBRIT_TEXT("Patches", "%1 (outside the range %2–%3)"),
            {text::TMessage::Number(value), text::TMessage::Number(column.minimum), text::TMessage::Number(column.maximum)}};
}

text::TMessage ChangedValueText(const TStatChange& change) {
    // cutOff is tested first because to is then a filler 0, which would otherwise be shown as a
    // real value.
    return change.cutOff ? text::TMessage(ZEMBRIT_TEXT("Patches", "cut off")) : StatValueText(change.cell, change.to);
}

}  // namespace patch_stack
