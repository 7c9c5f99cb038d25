#include "roster/rom_check.h"

#include <algorithm>

#include "file_io/in_out_error.h"
#include "roster/rom_image.h"

namespace roster {
namespace {

std::string OfAll(int count) { return std::to_string(count) + " of " + std::to_string(CellCount); }

}  // namespace

TStatsTable TRomContents::Stats() const {
    if (!recordSpan) {
        throw file_io::EInOutError(file_io::ErrReadBeyondEnd);
    }
    return RecordsIn(*recordSpan, FirstRecordOffset);
}

TRomContents RomContentsOf(std::span<const std::uint8_t> header, std::span<const std::uint8_t> area,
                           std::uint64_t fileSize) {
    TRomContents contents;
    contents.header = ReadInesHeader(header);
    contents.fileSize = fileSize;
    // Where area (the file from JudgedAreaStart on) reaches the last record's
    // end, shifted back by shift bytes.
    const auto holdsRecords = [&](std::uint32_t shift) { return JudgedAreaStart + area.size() + shift >= MinimumRomSize; };
    if (holdsRecords(0)) {
        contents.recordSpan.emplace();
        std::ranges::copy(area.subspan(FirstRecordOffset - JudgedAreaStart, RecordSpanSize), contents.recordSpan->begin());
    }
    if (!contents.header.hasMagic && holdsRecords(HeaderlessRecordShift)) {
        contents.statsWithoutHeader = RecordsIn(area, JudgedAreaStart + HeaderlessRecordShift);
    }
    return contents;
}

TRomContents RomContentsOfImage(std::span<const std::uint8_t> image) {
    const std::size_t areaStart = std::min<std::size_t>(image.size(), JudgedAreaStart);
    return RomContentsOf(image.first(std::min(image.size(), InesHeaderSize)), image.subspan(areaStart),
                         image.size());
}

int StatsOutsideRanges(const TStatsTable& stats) {
    int outside = 0;
    for (std::size_t cell = 0; cell < stats.size(); ++cell) {
        outside += !StatColumns[cell % StatsPerFighter].Holds(stats[cell]);
    }
    return outside;
}

std::optional<std::string> StatsDoubt(const TStatsTable& stats) {
    if (const int outside = StatsOutsideRanges(stats); outside > MostStatsOutside) {
        return OfAll(outside) + " stats lie outside their columns' ranges";
    }
    if (std::ranges::all_of(stats, [&](std::uint8_t value) { return value == stats.front(); })) {
        return "all " + std::to_string(CellCount) + " stats are " + std::to_string(stats.front());
    }
    for (const std::uint8_t filler : {0x00, 0xFF}) {
        if (const auto count = std::ranges::count(stats, filler); count > MostFillerStats) {
            return OfAll(static_cast<int>(count)) + " stats are " + std::to_string(filler);
        }
    }
    return std::nullopt;
}

TRomCheck CheckRom(const TInesHeader& header, const TStatsTable& stats) {
    TRomCheck check;
    check.statsOutside = StatsOutsideRanges(stats);
    if (!header.hasMagic) {
        check.doubts.push_back("it has no iNES header");
    } else if (header.hasTrainer) {
        check.doubts.push_back("it has a trainer, which moves its program data off the records' places");
    } else if (header.prgBytes && InesHeaderSize + *header.prgBytes < MinimumRomSize) {
        check.doubts.push_back("its program data ends before the records' places");
    }
    if (std::optional<std::string> doubt = StatsDoubt(stats)) {
        check.doubts.push_back(std::move(*doubt));
    }
    return check;
}

TRomCheck CheckRom(const TRomContents& contents) {
    constexpr std::uint64_t CartridgeUnit = 8192;
    const bool inesSize = contents.fileSize % CartridgeUnit == InesHeaderSize;
    if (contents.statsWithoutHeader && !inesSize && !StatsDoubt(*contents.statsWithoutHeader)) {
        TRomCheck check;
        check.statsOutside = StatsOutsideRanges(*contents.statsWithoutHeader);
        check.headerless = true;
        check.doubts.push_back(std::string(HeaderlessExplanation));
        return check;
    }
    return CheckRom(contents.header, contents.Stats());
}

std::string TRomCheck::Doubts() const {
    std::string text;
    for (const std::string& doubt : doubts) {
        text += (text.empty() ? "" : "; ") + doubt;
    }
    return text;
}

EHeaderlessRom::EHeaderlessRom(const std::string& shownName)
    : std::runtime_error(shownName + " is " + std::string(HeaderlessExplanation) +
                         ". Only iNES files are opened, so that no byte is read or written at the wrong "
                         "place; add the header to edit it") {}

}  // namespace roster
