/*
 * Judges whether a file looks like the game's ROM by its header and its stat records.
 * RomContentsOf copies what the judgement needs out of the file, and CheckRom turns that into a
 * list of doubts. A copy without its header is looked for first, because its records lie earlier
 * and the usual places would show the wrong bytes. Doubts are collected, not thrown; exceptions
 * are for files too short to hold the records.
 */
#include "roster/rom_check.h"

#include <algorithm>

#include "file_io/in_out_error.h"
#include "roster/rom_image.h"

namespace roster {
namespace {

text::TMessage Count(long long count) { return text::TMessage::Number(count); }

}  // namespace

TStatsTable TRomContents::Stats() const {
    // recordSpan is empty when the file ends before the last record. StatsOfFile tests this first
    // to throw an error that names the file.
    if (!recordSpan) {
        throw file_io::EInOutError(file_io::ErrReadBeyondEnd);
    }
    return RecordsIn(*recordSpan, FirstRecordOffset);
}

TRomContents RomContentsOf(std::span<const std::uint8_t> header, std::span<const std::uint8_t> area,
                           std::uint64_t fileSize) {
    TRomContents contents;
    // A span shorter than 16 bytes is allowed: ReadInesHeader then reports no magic.
    contents.header = ReadInesHeader(header);
    contents.headerBytes.assign(header.begin(), header.end());
    contents.fileSize = fileSize;
    // Where area (the file from JudgedAreaStart on) reaches the last record's
    // end, shifted back by shift bytes.
    const auto holdsRecords = [&](std::uint32_t shift) { return JudgedAreaStart + area.size() + shift >= MinimumRomSize; };
    if (holdsRecords(0)) {
        contents.recordSpan.emplace();
        // The test above makes this subspan valid, since area then reaches the last record's end.
        // The bytes are copied, so contents does not depend on the caller's buffer.
        const auto span = area.subspan(FirstRecordOffset - JudgedAreaStart, RecordSpanSize);
        std::copy(span.begin(), span.end(), contents.recordSpan->begin());
    }
    if (!contents.header.hasMagic && holdsRecords(HeaderlessRecordShift)) {
        // Naming area's start as HeaderlessRecordShift bytes later than it is lets RecordsIn find
        // the records by their iNES offsets. Such a file may also be that much shorter, so this
        // table can be there while recordSpan is empty.
        contents.statsWithoutHeader = RecordsIn(area, JudgedAreaStart + HeaderlessRecordShift);
    }
    return contents;
}

TRomContents RomContentsOfImage(std::span<const std::uint8_t> image) {
    // Clamped so that an image shorter than JudgedAreaStart gives an empty area and not a subspan
    // past its end.
    const std::size_t areaStart = std::min<std::size_t>(image.size(), JudgedAreaStart);
    return RomContentsOf(image.first(std::min(image.size(), InesHeaderSize)), image.subspan(areaStart),
                         image.size());
}

int StatsOutsideRanges(const TStatsTable& stats) {
    int outside = 0;
    for (std::size_t cell = 0; cell < stats.size(); ++cell) {
        // The remainder is the cell's column, as each fighter has StatsPerFighter cells in a row.
        // A value its column does not hold adds 1.
        outside += !StatColumns[cell % StatsPerFighter].Holds(stats[cell]);
    }
    return outside;
}

std::optional<text::TMessage> StatsDoubt(const TStatsTable& stats) {
    // The tests run in order and the first that applies gives the one doubt returned. Exactly
    // MostStatsOutside values out of range are still accepted.
    if (const int outside = StatsOutsideRanges(stats); outside > MostStatsOutside) {
        return text::TMessage(ZEMBRIT_TEXT("RomCheck", "%1 of %2 stats lie outside their columns' ranges"),
                              {Count(outside), Count(CellCount)});
    }
    // One value repeated can lie within enough columns' ranges to pass the test above, so it is
    // looked for separately.
    if (std::all_of(stats.begin(), stats.end(), [&](std::uint8_t value) { return value == stats.front(); })) {
        return text::TMessage(ZEMBRIT_TEXT("RomCheck", "all %1 stats are %2"), {Count(CellCount), Count(stats.front())});
    }
    for (const std::uint8_t filler : {0x00, 0xFF}) {
        if (const auto count = std::count(stats.begin(), stats.end(), filler); count > MostFillerStats) {
            return text::TMessage(ZEMBRIT_TEXT("RomCheck", "%1 of %2 stats are %3"),
                                  {Count(count), Count(CellCount), Count(filler)});
        }
    }
    return std::nullopt;
}

TRomCheck CheckRom(const TInesHeader& header, const TStatsTable& stats) {
    TRomCheck check;
    check.statsOutside = StatsOutsideRanges(stats);
    // At most one doubt comes from the header: without the magic its other fields are mere
    // defaults, and a trainer already puts the records elsewhere.
    if (!header.hasMagic) {
        check.doubts.push_back(ZEMBRIT_TEXT("RomCheck", "it has no iNES header"));
    } else if (header.hasTrainer) {
        check.doubts.push_back(
            ZEMBRIT_TEXT("RomCheck", "it has a trainer, which moves its program data off the records' places"));
    } else if (header.prgBytes && InesHeaderSize + *header.prgBytes < MinimumRomSize) {
        // An empty prgBytes raises no doubt here, since it stands for a size above 64 bits, not a
        // small one.
        check.doubts.push_back(ZEMBRIT_TEXT("RomCheck", "its program data ends before the records' places"));
    }
    if (std::optional<text::TMessage> doubt = StatsDoubt(stats)) {
        check.doubts.push_back(std::move(*doubt));
    }
    return check;
}

namespace {

// The judgement of a header-less copy of this game's ROM, or nothing.
std::optional<TRomCheck> HeaderlessCheck(const TRomContents& contents) {
    constexpr std::uint64_t CartridgeUnit = 8192;
    // A size 16 bytes over whole units has room for a header, so the records are expected at their
    // iNES places: 40976 is 5 × 8192 + 16 and counts as such, 40960 does not.
    const bool inesSize = contents.fileSize % CartridgeUnit == InesHeaderSize;
    // The records read from the shifted place must also look right; otherwise the ordinary check
    // decides.
    if (!contents.statsWithoutHeader || inesSize || StatsDoubt(*contents.statsWithoutHeader)) {
        return std::nullopt;
    }
    TRomCheck check;
    check.statsOutside = StatsOutsideRanges(*contents.statsWithoutHeader);
    check.headerless = true;
    check.doubts.push_back(ZEMBRIT_TEXT("RomCheck",
                                        "this game's ROM without its 16-byte iNES header, so its records lie "
                                        "16 bytes earlier than in an iNES file"));
    return check;
}

}  // namespace

TRomCheck CheckRom(const TRomContents& contents) {
    // Comes before Stats(), which would throw for a header-less file that ends too early for the
    // iNES places.
    if (std::optional<TRomCheck> headerless = HeaderlessCheck(contents)) {
        return *headerless;
    }
    return CheckRom(contents.header, contents.Stats());
}

TRomCheck CheckRom(const TRomContents& contents, const std::string& shownName) {
    if (std::optional<TRomCheck> headerless = HeaderlessCheck(contents)) {
        return *headerless;
    }
    // Differs from the form above in the error for a short file, which names shownName and the
    // sizes.
    return CheckRom(contents.header, StatsOfFile(contents, shownName));
}

text::TMessage TRomCheck::DoubtsText() const {
    if (doubts.empty()) {
        return {};
    }
    text::TMessage text = doubts.front();
    for (std::size_t i = 1; i < doubts.size(); ++i) {
        // Each round wraps the text so far as %1, so doubts a, b and c read "a; b; c".
        text = text::TMessage(ZEMBRIT_TEXT("RomCheck", "%1; %2"), {text, doubts[i]});
    }
    return text;
}

EHeaderlessRom::EHeaderlessRom(const std::string& shownName)
    : text::EMessageError({ZEMBRIT_TEXT("RomCheck",
                                        "%1 is this game's ROM without its 16-byte iNES header, so its records lie 16 "
                                        "bytes earlier than in an iNES file. Only iNES files are opened, so that no "
                                        "byte is read or written at the wrong place; add the header to edit it"),
                           {text::TMessage::Verbatim(shownName)}}) {}

ERomTooShort::ERomTooShort(const std::string& shownName, std::uint64_t fileSize)
    : text::EMessageError({ZEMBRIT_TEXT("RomCheck", "%1: %2. The records need %3 bytes; the file has %4"),
                           {text::TMessage::Verbatim(shownName), file_io::InOutErrorText(file_io::ErrReadBeyondEnd),
                            text::TMessage::Number(MinimumRomSize),
                            text::TMessage::Number(static_cast<long long>(fileSize))}}) {}

TStatsTable StatsOfFile(const TRomContents& contents, const std::string& shownName) {
    if (!contents.recordSpan) {
        throw ERomTooShort(shownName, contents.fileSize);
    }
    return contents.Stats();
}

}  // namespace roster
