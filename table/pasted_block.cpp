/*
 * Lays a rectangle of pasted text over the cells of the overview. PastedBlock cuts the text into
 * lines and tab-separated values, settles their shape against the selection, then reads them cell
 * by cell into a copy of the table. A refusal throws before that copy is returned, so the caller's
 * table stays as it was. ShownValue gives the value a cell displays, and PastedBlock uses the same
 * function to decide whether a pasted number is a change at all.
 */
#include "table/pasted_block.h"

#include <algorithm>
#include <cstddef>

#include "roster/fighter_stats.h"
#include "roster/rom_layout.h"
#include "table/table_fields.h"

namespace table {
namespace {

using TLine = std::vector<std::string>;

// Empty parts are kept, so the count is always the separators plus one: "5\t\t7" gives three parts
// and an empty text gives one empty part. The width check in PastedBlock relies on this.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(separator, from);
        parts.emplace_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

// For text that is all blanks, first ends up at the end and last at the beginning, so the
// comparison fails and the result is empty.
std::string Trimmed(const std::string& text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

// At most count code points of text, for a message that quotes it.
std::string Quoted(const std::string& text, std::size_t count) {
    // A byte of the form 10xxxxxx continues a UTF-8 character and is not counted. The cut falls
    // just before the first byte of character count + 1, so no character is split.
    std::size_t seen = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && seen++ == count) {
            return text.substr(0, at);
        }
    }
    return text;
}

text::TMessage Number(long long value) {
    return text::TMessage::Number(value);
}

[[noreturn]] void Refuse(text::TPattern pattern, std::vector<text::TMessage> values) {
    throw EPasteError(text::TMessage(pattern, std::move(values)));
}

}  // namespace

// The Total calls back into this function for the stat columns, so it adds up clamped values, not
// stored bytes. The Fighter column must not be passed: its stat index would be -1.
int ShownValue(const roster::TStatsTable& stats, int record, int column) {
    if (column == BlockTotalColumn) {
        int total = 0;
        for (int stat = 0; stat < TotalledStats; ++stat) {
            total += ShownValue(stats, record, BlockFirstStatColumn + stat);
        }
        return total;
    }
    const int stat = column - BlockFirstStatColumn;
    const roster::TStatColumn& range = roster::StatColumns[static_cast<std::size_t>(stat)];
    const int stored = stats[static_cast<std::size_t>(record * roster::StatsPerFighter + stat)];
    return std::clamp(stored, range.minimum, range.maximum);
}

// Differs from the Total of ShownValue as soon as one of the summed bytes lies outside its
// column's range, since nothing is clamped here.
int StoredTotal(const roster::TStatsTable& stats, int record) {
    int total = 0;
    for (int stat = 0; stat < TotalledStats; ++stat) {
        total += stats[static_cast<std::size_t>(record * roster::StatsPerFighter + stat)];
    }
    return total;
}

roster::TStatsTable PastedBlock(const roster::TStatsTable& stats, const TBlockPlace& place, const TBlockTexts& texts,
                                std::string_view text) {
    // The whole table as text is a few hundred characters; anything far
    // larger is no block of it, and is not split up to find that out.
    if (text.size() > MostPastedText) {
        Refuse(ZEMBRIT_TEXT("Overview", "The clipboard holds over %1 KiB of text, far more than the table; nothing was pasted"),
               {Number(static_cast<long long>(MostPastedText / 1024))});
    }
    std::string plain(text);
    // Without this, a CRLF text would leave '\r' on the last value of a line, and neither the
    // header comparison nor the test for empty closing lines would match.
    plain.erase(std::remove(plain.begin(), plain.end(), '\r'), plain.end());
    std::vector<std::string> lines = Split(plain, '\n');
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    std::vector<TLine> block;
    for (const std::string& line : lines) block.push_back(Split(line, '\t'));
    // The header counts as one only when the whole line equals the overview's names; a partly
    // copied header is read as data. A text with nothing but the header leaves the block empty,
    // and the table comes back unchanged.
    if (!block.empty() && block.front() == texts.header) block.erase(block.begin());
    const int rows = static_cast<int>(place.records.size());
    // No selection: nothing to paste onto.
    if (block.empty() || rows == 0 || place.bottom < place.top || place.right < place.left) return stats;
    const int height = static_cast<int>(block.size());
    const int width = static_cast<int>(block.front().size());
    for (const TLine& line : block) {
        if (static_cast<int>(line.size()) != width) {
            Refuse(ZEMBRIT_TEXT("Overview", "The clipboard's lines do not all hold %1 values; nothing was pasted"), {Number(width)});
        }
    }
    const int selectedHeight = place.bottom - place.top + 1;
    const int selectedWidth = place.right - place.left + 1;
    // A single selected cell is just the top left corner and takes a block of any shape. A larger
    // selection must match exactly; the block is not repeated to fill it.
    const bool oneCell = selectedHeight == 1 && selectedWidth == 1;
    if (!oneCell && (selectedHeight != height || selectedWidth != width)) {
        Refuse(ZEMBRIT_TEXT("Overview", "The clipboard holds %1 × %2 values and the selection %3 × %4; nothing was pasted"),
               {Number(height), Number(width), Number(selectedHeight), Number(selectedWidth)});
    }
    // This also guards the indexing below. With 16 rows shown, a block of 3 lines from row 14
    // would reach 17 and is refused.
    if (place.top < 0 || place.left < 0 || place.top + height > rows || place.left + width > BlockColumnCount) {
        Refuse(ZEMBRIT_TEXT("Overview", "The clipboard's %1 × %2 values do not fit from the selected cell; nothing was pasted"),
               {Number(height), Number(width)});
    }
    roster::TStatsTable after = stats;
    for (int i = 0; i < height; ++i) {
        // Rows are positions on screen; going through place.records writes to the right fighter
        // when the overview is sorted or filtered.
        const int record = place.records[static_cast<std::size_t>(place.top + i)];
        for (int j = 0; j < width; ++j) {
            const int column = place.left + j;
            const std::string value = Trimmed(block[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
            // A Total follows from the stats, whatever was pasted into it.
            if (column == BlockTotalColumn) continue;
            if (column == BlockFighterColumn) {
                // Its own name comes back; another cannot go there.
                if (value != texts.fighters[static_cast<std::size_t>(record)]) {
                    Refuse(ZEMBRIT_TEXT("Overview", "%1 cannot be changed here (\"%2\"); nothing was pasted"),
                           {texts.cellName(record, column), text::TMessage::Verbatim(Quoted(value, 32))});
                }
                continue;
            }
            // Numbers as Import Table and Paste Fighter read them: digits only.
            const TNumber number = NumberOfText(value);
            const roster::TStatColumn& range = roster::StatColumns[static_cast<std::size_t>(column - BlockFirstStatColumn)];
            // An empty number.value means the text gave no usable number, so it has to be tested
            // before the value is read.
            if (!number.value || !range.Holds(*number.value)) {
                Refuse(ZEMBRIT_TEXT("Overview", "%1: \"%2\" is not a number from %3 to %4; nothing was pasted"),
                       {texts.cellName(record, column), text::TMessage::Verbatim(Quoted(value, 32)), Number(range.minimum),
                        Number(range.maximum)});
            }
            // The value shown, unchanged, keeps a byte beyond the range as stored.
            if (*number.value != ShownValue(stats, record, column)) {
                // With a range ending at 99 and a stored byte of 120, the cell shows 99: pasting
                // 99 leaves 120 in place, while pasting 98 stores 98.
                after[static_cast<std::size_t>(record * roster::StatsPerFighter + column - BlockFirstStatColumn)] =
                    static_cast<std::uint8_t>(*number.value);
            }
        }
    }
    return after;
}

}  // namespace table
