// What an editor writes down of the changes it has not saved, so that a
// crash, a killed process or a closed tab loses none of them: the ROM's
// identity (its path, the archive entry, its size, the records as the file
// held them and their CRC-32), the records as edited, and the time. Every
// front end writes and reads the same text; a journal that is damaged, cut
// short or made up is no journal, and nothing is taken from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "roster/roster.h"

namespace recovery {

struct TJournal {
    // The ROM's path as the front end opens it (a file handle's name on the
    // page); for an archive's ROM, the archive's, with entry its name there.
    std::string path;
    std::string entry;
    std::uint64_t fileSize = 0;
    // The records as the file held them when last read or written, and as edited.
    roster::TStatsTable saved{};
    roster::TStatsTable edited{};
    // Seconds since 1970, UTC.
    std::int64_t time = 0;

    // The teams whose records differ between saved and edited.
    std::vector<int> UnsavedTeams() const;
    // The CRC-32 of saved: the file's records area as the journal knows it.
    std::uint32_t SavedCrc() const;
};

// A journal's text is at most this long; a longer file is none.
inline constexpr std::size_t MostJournalText = 4096;

std::string JournalText(const TJournal& journal);
// The journal text holds, or nothing where it is not one exactly as
// JournalText writes it (its CRC-32 checked).
std::optional<TJournal> ParseJournal(std::string_view text);

// Whether the ROM is as the journal knew it: its size and records.
bool SameBase(const TJournal& journal, std::uint64_t fileSize,
              const roster::TStatsTable& fileStats);

// The journal's changes (each value edited away from saved) laid over
// fileStats, the records as the file holds them now: where another program
// changed the file meanwhile, its changes stay wherever the user made none.
roster::TStatsTable RecoveredStats(const TJournal& journal, const roster::TStatsTable& fileStats);

}  // namespace recovery
