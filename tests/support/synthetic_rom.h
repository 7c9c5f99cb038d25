// Synthetic ROM files for tests: every byte known, nothing from a real game.
// The one fixture of them: the C++ tests call it, and tools/make_demo_rom
// writes its ROMs for the page's tests and for trying the editor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

using TBytes = std::vector<std::uint8_t>;

// length bytes whose value at offset i is a fixed function of i, so a byte
// written in the wrong place, or one not written, shows up in a comparison.
TBytes PatternBytes(std::size_t length, std::uint8_t seed = 0);

void WriteBytes(const std::string& path, const TBytes& bytes);
TBytes ReadBytes(const std::string& path);

// A typical ROM's length: a 16-byte header and 256 KiB.
inline constexpr std::size_t TypicalRomSize = 0x40010;

// A whole stat table (128 bytes) counting up from start, wrapping at 256.
TBytes CountingTable(std::uint8_t start);

// A whole stat table in range for every column, neighbours mostly different.
TBytes InRangeStats();

// Another in-range table for each seed: (cell * 37 + seed * 11) modulo
// one more than the cell's column's maximum.
TBytes VariedStats(unsigned seed);

// Varied, plausible values for the demo ROM, in range for every column.
TBytes DemoStats();

// A ROM of the given length whose stat records hold the bytes of table
// (128 bytes, team-major) behind an iNES header like this game's, and
// whose other bytes follow PatternBytes(length, seed).
TBytes RomWithStats(std::size_t length, const TBytes& table, std::uint8_t seed = 0);

// Offsets at which two byte strings differ.
std::vector<std::size_t> DifferingOffsets(const TBytes& a, const TBytes& b);

}  // namespace testing_support
