/*
 * Turns a TJournal into a fixed text of eight lines and back, and lays its edits over a ROM's
 * present records. JournalText and ParseJournal must agree on the first line, the order of the
 * keys and the spelling of numbers, so a change to one needs the same change in the other. After
 * parsing, SameBase tells whether the ROM still matches the journal, and RecoveredStats merges the
 * edits cell by cell whether it does or not.
 */
#include "recovery/journal.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "patch/crc32.h"
#include "roster/rom_image.h"
#include "text/hex_text.h"

namespace recovery {
namespace {

constexpr std::string_view FirstLine = "Zembrit Editor recovery journal 1";

std::optional<roster::TStatsTable> StatsOf(std::string_view hex) {
    const std::optional<std::string> bytes = text::BytesOfHex(hex);
    roster::TStatsTable stats{};
    // The length must match exactly: a shorter or longer run of bytes is refused, never padded or
    // cut.
    if (!bytes || bytes->size() != stats.size()) return std::nullopt;
    std::copy(bytes->begin(), bytes->end(), stats.begin());
    return stats;
}

template <typename TNumber>
std::optional<TNumber> NumberOf(std::string_view text) {
    TNumber value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // As JournalText writes numbers: no sign but a minus, no leading zero.
    const std::string_view digits = text.substr(!text.empty() && text.front() == '-' ? 1 : 0);
    // The whole text must be used up, so "12x" fails. "0" passes, while "007" fails for its
    // leading zeros and "-0" because its digits are shorter than the text. For an unsigned
    // TNumber, from_chars itself refuses a minus.
    if (error != std::errc() || end != text.data() + text.size() || digits.empty() ||
        (digits.front() == '0' && (digits.size() > 1 || digits.size() < text.size()))) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::vector<int> TJournal::UnsavedTeams() const {
    std::vector<int> teams;
    // Goes through the teams in order, so the result is ascending, and empty when nothing was
    // edited.
    for (int team = 0; team < roster::TeamCount; ++team) {
        const auto a = roster::TeamBytes(saved, team);
        const auto b = roster::TeamBytes(edited, team);
        if (!std::equal(a.begin(), a.end(), b.begin(), b.end())) teams.push_back(team);
    }
    return teams;
}

std::uint32_t TJournal::SavedCrc() const {
    return patch::Crc32(saved);
}

std::string JournalText(const TJournal& journal) {
    // Eight hexadecimal digits and the closing zero; a CRC of 0xAB is written as "000000ab".
    char crc[9];
    std::snprintf(crc, sizeof crc, "%08x", static_cast<unsigned>(journal.SavedCrc()));
    // Path and entry are written as hexadecimal, so a line break or other odd byte in a name
    // cannot upset the one-line-per-key layout.
    return std::string(FirstLine) + "\npath " + text::HexText(journal.path) + "\nentry " +
           text::HexText(journal.entry) + "\nsize " + std::to_string(journal.fileSize) + "\ntime " +
           std::to_string(journal.time) + "\nsaved " + text::HexText(journal.saved) + "\nedited " +
           text::HexText(journal.edited) + "\ncrc " + crc + "\n";
}

std::optional<TJournal> ParseJournal(std::string_view text) {
    if (text.size() > MostJournalText) return std::nullopt;
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) return std::nullopt;  // cut short: every line ends
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    constexpr std::string_view Keys[] = {"path ",  "entry ",  "size ", "time ",
                                         "saved ", "edited ", "crc "};
    // Exactly eight lines, the first line and seven keys, so an empty text, a missing line or an
    // extra one is refused before any value is read.
    if (lines.size() != 1 + std::size(Keys) || lines[0] != FirstLine) return std::nullopt;
    std::string_view values[std::size(Keys)];
    for (std::size_t i = 0; i < std::size(Keys); ++i) {
        // Keys must come in this order, each with its trailing blank; the rest of the line is the
        // value, which may be empty here.
        if (lines[i + 1].substr(0, Keys[i].size()) != Keys[i]) return std::nullopt;
        values[i] = lines[i + 1].substr(Keys[i].size());
    }
    TJournal journal;
    const std::optional<std::string> path = text::BytesOfHex(values[0]);
    const std::optional<std::string> entry = text::BytesOfHex(values[1]);
    const std::optional<std::uint64_t> size = NumberOf<std::uint64_t>(values[2]);
    const std::optional<std::int64_t> time = NumberOf<std::int64_t>(values[3]);
    const std::optional<roster::TStatsTable> saved = StatsOf(values[4]);
    const std::optional<roster::TStatsTable> edited = StatsOf(values[5]);
    // An empty entry is allowed, as a ROM outside an archive has none. A path needs at least one
    // byte and no zero byte, which would end it early where it is passed on as a C string.
    if (!path || path->empty() || path->find('\0') != std::string::npos || !entry || !size ||
        !time || !saved || !edited) {
        return std::nullopt;
    }
    journal.path = *path;
    journal.entry = *entry;
    journal.fileSize = *size;
    journal.time = *time;
    journal.saved = *saved;
    journal.edited = *edited;
    char crc[9];
    std::snprintf(crc, sizeof crc, "%08x", static_cast<unsigned>(journal.SavedCrc()));
    // Compared as text with the CRC of the saved records just read, so capital digits or a missing
    // leading zero fail too.
    if (values[6] != crc) return std::nullopt;
    return journal;
}

bool SameBase(const TJournal& journal, std::uint64_t fileSize,
              const roster::TStatsTable& fileStats) {
    return journal.fileSize == fileSize && journal.saved == fileStats;
}

roster::TStatsTable RecoveredStats(const TJournal& journal, const roster::TStatsTable& fileStats) {
    roster::TStatsTable recovered = fileStats;
    for (std::size_t cell = 0; cell < recovered.size(); ++cell) {
        // With saved 40, edited 45 and 42 now in the file, the cell becomes 45. With saved and
        // edited both 40, the file's 42 stays.
        if (journal.edited[cell] != journal.saved[cell]) recovered[cell] = journal.edited[cell];
    }
    return recovered;
}

}  // namespace recovery
