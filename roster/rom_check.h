// Whether a file looks like a ROM of this game, before anyone edits it.
//
// Any iNES file can be read as a roster, so another game's ROM would have
// its code overwritten by a save. The judgement rests only on what is known
// of this game: its records lie in its program data, behind an iNES header
// without a trainer, and its stats were made for the editor's column
// ranges. Nothing is assumed about values within a range (how birthdays
// are stored, say), so any roster whose values lie in their columns passes.
// High-entropy code or data at the same offsets puts a large share outside
// the ranges; a blank bank or padding is one value, or mostly 0x00 or 0xFF.
// A ROM hack may push two whole columns out of range and still passes.
//
// A copy without the 16-byte header (as some dumpers and ROM managers keep
// them) has its records 16 bytes earlier. It is recognised, and never read
// or written at the iNES places: it has no magic, a roster 16 bytes
// earlier, and not the size of an iNES file (cartridge data comes in 8 KiB
// units, so an iNES file is 16 bytes more than a multiple of 8 KiB). Read
// at the iNES places, its records still look like a roster, one record off.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "roster/ines_header.h"
#include "roster/roster.h"
#include "text/message.h"

namespace roster {

// More stats than this outside their columns' ranges (a quarter of the
// 128) is no roster of this game.
inline constexpr int MostStatsOutside = 32;
// More stats than this of 0x00, or of 0xFF (half of the 128), is padding or
// a blank bank, no roster.
inline constexpr int MostFillerStats = 64;

// Where a header-less copy's records lie: the iNES places less the header.
inline constexpr std::uint32_t HeaderlessRecordShift = InesHeaderSize;

// What a load reads of a file to judge it: its header, and the records at
// the iNES places and, when the file has no iNES magic, 16 bytes earlier,
// each only where the file holds all sixteen.
struct TRomContents {
    TInesHeader header;
    // The file's first bytes as they are, up to the 16 of a header: with
    // fileSize, what tells a save that the file is still the one judged.
    std::vector<std::uint8_t> headerBytes;
    std::uint64_t fileSize = 0;
    // The bytes from the first record to the last at the iNES places.
    std::optional<TRecordSpan> recordSpan;
    std::optional<TStatsTable> statsWithoutHeader;
    // The whole file as read, when it is no larger than MaxRomSize: what a
    // document writes a new file from once the file itself is gone.
    std::optional<std::vector<std::uint8_t>> image;

    // The records at the iNES places; "Read beyond end of file" when the
    // file is too short to hold them all.
    TStatsTable Stats() const;
};

// ROMs of this game are far smaller; a larger file is no ROM to copy.
inline constexpr std::size_t MaxRomSize = 64u << 20;

// Every byte a judgement reads lies from here to the end of the last record.
inline constexpr std::uint32_t JudgedAreaStart = FirstRecordOffset - HeaderlessRecordShift;
inline constexpr std::uint32_t JudgedAreaSize = MinimumRomSize - JudgedAreaStart;

// The contents of a file from its first bytes (up to the 16 of a header)
// and its bytes from JudgedAreaStart on, as many as it holds there.
TRomContents RomContentsOf(std::span<const std::uint8_t> header, std::span<const std::uint8_t> area,
                           std::uint64_t fileSize);
// The contents of a whole file held in memory.
TRomContents RomContentsOfImage(std::span<const std::uint8_t> image);

struct TRomCheck {
    int statsOutside = 0;
    // This game's ROM without its iNES header: editing it at the iNES
    // places would corrupt it, so it is refused, never asked about.
    bool headerless = false;
    // Why the file does not look like this game's ROM; empty when it does.
    std::vector<text::TMessage> doubts;

    bool LooksRight() const { return doubts.empty() && !headerless; }
    // "it has no iNES header; 57 of 128 stats lie outside their columns' ranges"
    text::TMessage DoubtsText() const;
    std::string Doubts() const { return DoubtsText().English(); }
};

int StatsOutsideRanges(const TStatsTable& stats);
// Why stats are plainly no roster of this game; empty when they could be one.
std::optional<text::TMessage> StatsDoubt(const TStatsTable& stats);
TRomCheck CheckRom(const TInesHeader& header, const TStatsTable& stats);
TRomCheck CheckRom(const TRomContents& contents);
// The same of the file shown as shownName: one too short for the records
// (and no header-less copy) is ERomTooShort.
TRomCheck CheckRom(const TRomContents& contents, const std::string& shownName);

// Raised instead of opening a header-less copy; what() names the file as given.
class EHeaderlessRom : public text::EMessageError {
public:
    explicit EHeaderlessRom(const std::string& shownName);
};

// Raised instead of opening a file too short to hold every record: what()
// names the file, with "Read beyond end of file" and the sizes.
class ERomTooShort : public text::EMessageError {
public:
    ERomTooShort(const std::string& shownName, std::uint64_t fileSize);
};

// The records of contents; ERomTooShort where the file cannot hold them.
TStatsTable StatsOfFile(const TRomContents& contents, const std::string& shownName);

}  // namespace roster
