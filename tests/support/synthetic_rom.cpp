/*
 * Builds ROM images and 128-byte stat tables from plain arithmetic, so each run gets the same
 * bytes, and moves them to and from files. A table builder's result goes into RomWithStats, which
 * lays it over a patterned image, and DifferingOffsets then shows which bytes a later operation
 * touched. The file helpers throw on failure, so a test stops there and does not go on with
 * missing data.
 */
#include "tests/support/synthetic_rom.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "roster/fighter_stats.h"
#include "roster/rom_layout.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

TBytes PatternBytes(std::size_t length, std::uint8_t seed) {
    TBytes bytes(length);
    for (std::size_t i = 0; i < length; ++i) {
        // The middle term keeps 256-byte blocks from repeating: with seed 0, offset 0 holds 0 and
        // offset 256 holds 7. Within a block all 256 values differ, because 131 is odd.
        bytes[i] = static_cast<std::uint8_t>((i * 131 + (i >> 8) * 7 + seed) & 0xFF);
    }
    return bytes;
}

void WriteBytes(const std::string& path, const TBytes& bytes) {
    std::ofstream out(PathOf(path), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings a failed write to light, since the stream's destructor would drop the
    // error silently.
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + path);
    }
}

TBytes ReadBytes(const std::string& path) {
    std::ifstream in(PathOf(path), std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    // Stream buffer iterators hand over raw bytes, where formatted reading would skip whitespace.
    // An empty file gives an empty vector.
    return TBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TBytes CountingTable(std::uint8_t start) {
    TBytes table(roster::CellCount);
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = static_cast<std::uint8_t>(start + i);
    }
    return table;
}

TBytes InRangeStats() {
    TBytes table(roster::CellCount);
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Column 5 is Speed, which stops at 11, so it takes i % 12; the others run from 1 to 90.
        // Cell 13 holds 1 and cell 14 holds 15.
        table[i] = static_cast<std::uint8_t>(i % 8 == 5 ? i % 12 : i % 90 + 1);
    }
    return table;
}

TBytes VariedStats(unsigned seed) {
    TBytes table(roster::CellCount);
    for (std::size_t cell = 0; cell < table.size(); ++cell) {
        // One more than the maximum lets the maximum itself occur. For Speed in cell 5 the limit
        // is 12, so seed 0 gives 185 % 12 = 5 and seed 1 gives 196 % 12 = 4.
        const auto limit = static_cast<std::size_t>(roster::StatColumns[cell % roster::StatsPerFighter].maximum) + 1;
        table[cell] = static_cast<std::uint8_t>((cell * 37 + std::size_t{seed} * 11) % limit);
    }
    return table;
}

TBytes DemoStats() {
    TBytes table(roster::CellCount);
    for (int n = 0; n < roster::RecordCount; ++n) {
        // Each stat is a lowest value plus a remainder, which bounds it: HP stays within 96 to
        // 245. Record 1 comes out as 133, 43, 54, 37, 46, 6, 8, 20.
        const std::uint8_t stats[roster::StatsPerFighter] = {
            static_cast<std::uint8_t>(96 + (n * 37) % 150), static_cast<std::uint8_t>(30 + (n * 13) % 60),
            static_cast<std::uint8_t>(25 + (n * 29) % 70),  static_cast<std::uint8_t>(20 + (n * 17) % 75),
            static_cast<std::uint8_t>(35 + (n * 11) % 55),  static_cast<std::uint8_t>(1 + (n * 5) % 11),
            static_cast<std::uint8_t>(1 + (n * 7) % 12),    static_cast<std::uint8_t>(1 + (n * 19) % 28),
        };
        std::copy_n(stats, roster::StatsPerFighter, table.begin() + n * roster::StatsPerFighter);
    }
    return table;
}

TBytes RomWithStats(std::size_t length, const TBytes& table, std::uint8_t seed) {
    TBytes rom = PatternBytes(length, seed);
    // An iNES header as this game's has: 128 KiB of program data, 128 KiB
    // of graphics, mapper 1.
    static constexpr std::uint8_t Header[] = {'N', 'E', 'S', 0x1A, 8, 16, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The header goes over the pattern, and a ROM shorter than 16 bytes gets just the part that
    // fits.
    std::copy_n(Header, std::min(length, sizeof Header), rom.begin());
    for (int team = 0; team < roster::TeamCount; ++team) {
        for (int member = 0; member < roster::MembersPerTeam; ++member) {
            for (int stat = 0; stat < roster::StatsPerFighter; ++stat) {
                const std::size_t at = roster::RecordOffset(team, member) + static_cast<std::size_t>(stat);
                // Bytes past the end are left out, so a ROM cut short can be made too. A table of
                // fewer than 128 bytes makes at() throw once a missing cell is needed.
                if (at < rom.size()) {
                    rom[at] = table.at(static_cast<std::size_t>(roster::CellIndex(team, member, stat)));
                }
            }
        }
    }
    return rom;
}

std::vector<std::size_t> DifferingOffsets(const TBytes& a, const TBytes& b) {
    std::vector<std::size_t> offsets;
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (a[i] != b[i]) {
            offsets.push_back(i);
        }
    }
    // The longer string's tail counts as different: lengths 3 and 5 add offsets 3 and 4. The
    // offsets come out in rising order.
    for (std::size_t i = common; i < std::max(a.size(), b.size()); ++i) {
        offsets.push_back(i);
    }
    return offsets;
}

}  // namespace testing_support
