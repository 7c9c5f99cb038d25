// Opening a ROM file: read it once and judge it, as every front end does
// before it shows, compares or writes into one. What a front end does with
// a doubt (ask, or refuse without an option) is its own.
#pragma once

#include <string>

#include "roster/rom_check.h"

namespace roster {

struct TJudgedRom {
    TRomContents contents;
    TRomCheck check;

    // The records at the iNES places, which a judged ROM always holds.
    TStatsTable Stats() const { return contents.Stats(); }
};

// Reads the file at path and judges it, naming it shownName in every
// message. Throws file_io::EFileError ("shownName: File not found") where
// it cannot be read, ERomTooShort where it cannot hold the records, and
// EHeaderlessRom for a copy without its iNES header, whose records do not
// lie where they are read.
TJudgedRom JudgeRomFile(const std::string& path, const std::string& shownName);

// The same judgement of contents already read (RomContentsOf), for a front
// end that reads the file its own way: ERomTooShort, EHeaderlessRom.
TJudgedRom JudgeRomContents(TRomContents contents, const std::string& shownName);

}  // namespace roster
