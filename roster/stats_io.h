// Moving stat records between a ROM file and the roster.
//
// Only the sixteen 8-byte records are read or written; the header and every
// other byte stay untouched, and the file is open only within one call.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "file_io/file.h"
#include "roster/rom_check.h"
#include "roster/roster.h"

namespace roster {

// Reads all sixteen records of fileName. Only when every read succeeds does it
// replace roster.StatsTable and set roster.RomFileName; a failure leaves the
// roster exactly as it was. Throws EInOutError.
void LoadStats(TRoster& roster, const std::string& fileName);

// What a load reads of a ROM to judge it (its header and the records), in
// one opening of the file. Throws EInOutError for a failing open or read,
// and EFileError for a file larger than MaxRomSize, the one limit of every
// command and the window; a file too short for the records is left to
// TRomContents::Stats().
TRomContents ReadRomContents(const std::string& fileName);
// The same, a file beyond MaxRomSize refused naming it shownName.
TRomContents ReadRomContents(const std::string& fileName, const std::string& shownName);

// Writes the four records of team (0..3) into roster.RomFileName and flushes
// them to storage before returning. Never grows the file: one too short to
// hold every record is "Read beyond end of file", as a load of it is, and
// nothing is written. Throws EInOutError; the records written before a
// failure stay in the file.
void SaveTeam(const TRoster& roster, int team);

// Writes the named records the same way, and no others.
void SaveRecords(const TRoster& roster, std::span<const TRecordId> records);

// "Read beyond end of file" for a file too short to hold every record: no
// longer the one that was read, nothing is read from it for a save, nor
// written into it (a write past the end would grow it).
void RequireEveryRecord(const file_io::TFile& file);

}  // namespace roster
