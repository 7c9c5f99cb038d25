/*
 * Turns the difference between two stats tables into link text and back. SharedLinkText writes
 * either the changed cells or a seed with its options, and ReadSharedLink parses and checks that
 * text into a TSharedStats. CheckSharedBase then compares the size and CRC32 it carries with the
 * reader's ROM, SharedBaseText words the outcome, and WithSharedStats applies the changes.
 * WithSharedStats makes no check of the base itself, so a caller that cares must ask
 * CheckSharedBase first.
 */
#include "share/shared_link.h"

#include <charconv>
#include <cstdio>

#include "patch/patch_error.h"
#include "patch_stack/patch_stack.h"
#include "patch_stack/stack_report.h"
#include "roster/fighter_stats.h"
#include "roster/rom_image.h"
#include "roster/random_options_text.h"
#include "roster/rom_layout.h"
#include "roster/stat_randomizer.h"
#include "table/table_fields.h"
#include "text/hex_text.h"

namespace share {
namespace {

// The dot belongs to the prefix, so a text starting "zembrit10." does not pass for this form.
constexpr std::string_view Prefix = "zembrit1.";

[[noreturn]] void CutShort() {
    throw ELinkError(text::TMessage(ZEMBRIT_TEXT("Links", "This link is cut short or damaged, so nothing was applied")));
}

// The decimal or hexadecimal number text spells, all of it, and nothing more.
template <typename TNumber>
TNumber NumberOf(std::string_view text, int base) {
    TNumber value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // from_chars stops at the first character it cannot use, so "12x" leaves end short of the
    // text's end, and a number too large for TNumber sets error. The sign is tested apart because
    // from_chars would accept "-5" for a signed type.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || text.front() == '+' || text.front() == '-') {
        CutShort();
    }
    return value;
}

// The part of text up to separator, taken off text; CutShort where there is none.
std::string_view Take(std::string_view& text, char separator) {
    // Taking '.' from "12.AB.x" returns "12" and leaves "AB.x". The part may be empty; NumberOf
    // refuses that later.
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) CutShort();
    const std::string_view part = text.substr(0, at);
    text.remove_prefix(at + 1);
    return part;
}

}  // namespace

std::string SharedLinkText(std::span<const std::uint8_t> base, const roster::TStatsTable& edited,
                           const std::optional<TSharedSeed>& randomized) {
    const roster::TStatsTable before = roster::RecordsIn(base);
    const TFileSum sum = patch_stack::SumOf(base);
    // Eight digits and the closing null. The padding with zeros matters, since ReadSharedLink
    // refuses a CRC of any other length.
    char crc[9];
    std::snprintf(crc, sizeof crc, "%08X", static_cast<unsigned>(sum.crc));
    std::string text = std::string(Prefix) + std::to_string(sum.size) + "." + crc + ".";
    std::string seeded;
    if (randomized) {
        try {
            // The randomization is run again and its result compared with edited. A roster changed
            // by hand after randomizing no longer matches, and the link falls back to listing
            // changes.
            if (roster::RandomizeStats(before, randomized->seed, roster::ParseRandomOptions(randomized->options)).stats == edited) {
                seeded = text + "seed." + text::HexText(randomized->seed) + "." + randomized->options;
            }
        } catch (const roster::ERandomizeError&) {
            // options no randomization takes: no seed's link
        }
    }
    bool first = true;
    // Going up through the cells gives the rising order that ReadSharedLink insists on, as in
    // "3:20,10:7".
    for (int cell = 0; cell < roster::CellCount; ++cell) {
        const auto at = static_cast<std::size_t>(cell);
        if (edited[at] != before[at]) {
            text += (first ? "" : ",") + std::to_string(cell) + ":" + std::to_string(edited[at]);
            first = false;
        }
    }
    // A tie goes to the list of changes. With no change at all the text ends after the CRC's dot,
    // which is shorter than any seed form, and ReadSharedLink reports it as holding no change.
    return !seeded.empty() && seeded.size() < text.size() ? seeded : text;
}

TSharedStats ReadSharedLink(std::string_view text) {
    if (text.size() > MostLinkText) {
        throw ELinkError(text::TMessage(
            ZEMBRIT_TEXT("Links", "This link is longer than %1 characters, far more than one ROM's changes take, so nothing was applied"),
            {text::TMessage::Number(static_cast<long long>(MostLinkText))}));
    }
    if (text.substr(0, Prefix.size()) != Prefix) CutShort();
    text.remove_prefix(Prefix.size());
    TSharedStats shared;
    shared.base.size = NumberOf<std::uint64_t>(Take(text, '.'), 10);
    const std::string_view crc = Take(text, '.');
    // NumberOf alone would also take fewer digits, such as "AB". Eight hexadecimal digits always
    // fit the 32 bits.
    if (crc.size() != 8) CutShort();
    shared.base.crc = NumberOf<std::uint32_t>(crc, 16);
    if (shared.base.size > patch::MaxImageSize) CutShort();
    if (text.empty()) {
        throw ELinkError(text::TMessage(ZEMBRIT_TEXT("Links", "This link holds no stat change, so nothing was applied")));
    }
    if (text.substr(0, 5) == "seed.") {
        text.remove_prefix(5);
        const std::optional<std::string> seed = text::BytesOfHex(Take(text, '.'));
        if (!seed) CutShort();
        // Everything after the seed's dot is the options' line, further dots included.
        TSharedSeed given{*seed, std::string(text)};
        // Refused whole now, not when applied: a seed or options no randomization takes.
        try {
            // This check sees no records, so a total that cannot be kept within the bounds passes
            // here and is thrown as ERandomizeError by WithSharedStats.
            roster::CheckRandomizing(given.seed, roster::ParseRandomOptions(given.options));
        } catch (const roster::ERandomizeError&) {
            CutShort();
        }
        shared.seed = std::move(given);
        return shared;
    }
    for (;;) {
        // Without a comma, substr takes the whole rest and the loop ends below. A trailing comma
        // leaves an empty change, which Take refuses for want of a colon.
        const std::size_t comma = text.find(',');
        std::string_view change = text.substr(0, comma);
        const int cell = NumberOf<int>(Take(change, ':'), 10);
        // Read wide and narrowed to a byte only after Holds has passed it, so 300 is reported as
        // 300 instead of wrapping to 44.
        const long long value = NumberOf<long long>(change, 10);
        // NumberOf takes no sign, so a cell is never below 0.
        if (cell >= roster::CellCount) CutShort();
        // Comparing with the last cell is enough to find duplicates, as those accepted so far are
        // strictly rising: after cell 3, another 3 is named as changed twice and a 2 is refused as
        // damaged.
        if (!shared.changes.empty()) {
            const int last = shared.changes.back().first;
            if (cell == last) {
                throw ELinkError(text::TMessage(ZEMBRIT_TEXT("Links", "This link changes %1 twice, so nothing was applied"),
                                                {table::CellNameText(cell)}));
            }
            // Cells come in order: one before the last is no link's.
            if (cell < last) CutShort();
        }
        const roster::TStatColumn& column = roster::StatColumns[static_cast<std::size_t>(roster::StatOfCell(cell))];
        if (!column.Holds(value)) {
            throw ELinkError(text::TMessage(
                ZEMBRIT_TEXT("Links", "This link sets %1 to %2, outside its range of %3 to %4, so nothing was applied"),
                {table::CellNameText(cell), text::TMessage::Number(value), text::TMessage::Number(column.minimum),
                 text::TMessage::Number(column.maximum)}));
        }
        shared.changes.emplace_back(cell, static_cast<std::uint8_t>(value));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return shared;
}

TBaseCheck CheckSharedBase(const TSharedStats& shared, std::span<const std::uint8_t> rom) {
    // Size and CRC32 are all a link knows of its source, so the rest of the header keeps its
    // defaults.
    patch::TBpsHeader source;
    source.sourceSize = shared.base.size;
    source.sourceCrc = shared.base.crc;
    return patch_stack::CheckBase(source, patch_stack::SumsOf(rom), false);
}

text::TMessage SharedBaseText(const TBaseCheck& check, const std::string& linkName, const std::string& romName) {
    patch_stack::TAppliedPatch link;
    link.name = linkName;
    link.format = patch::TPatchFormat::Bps;
    link.base = check;
    return patch_stack::BaseText(link, romName);
}

roster::TStatsTable WithSharedStats(const TSharedStats& shared, const roster::TStatsTable& stats) {
    if (shared.seed) {
        // The seed gives the sharer's roster again only if stats are the records the link was made
        // from: shuffle and keep totals start from these values, and stats not chosen are carried
        // over.
        return roster::RandomizeStats(stats, shared.seed->seed, roster::ParseRandomOptions(shared.seed->options)).stats;
    }
    roster::TStatsTable after = stats;
    for (const auto& [cell, value] : shared.changes) {
        // ReadSharedLink has already refused cells outside the table, so the index is not tested
        // again; changes put together elsewhere must keep to the same range.
        after[static_cast<std::size_t>(cell)] = value;
    }
    return after;
}

}  // namespace share
