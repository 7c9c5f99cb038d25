// A ROM as it is passed around: the file itself, the .nes file inside a ZIP
// archive, or a gzip file's content. Every front end opens one the same
// way; none ever writes into an archive.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "roster/rom_check.h"
#include "roster/rom_judgement.h"
#include "text/message.h"

namespace roster {

// An archive holding more than one ROM, opened without naming one: the
// front end asks which (the window, the page) or says how to name it (zembrit).
class ESeveralRoms : public text::EMessageError {
public:
    ESeveralRoms(const std::string& shownName, std::vector<std::string> entries);
    const std::vector<std::string>& Entries() const { return entries_; }

private:
    std::vector<std::string> entries_;
};

// Whether bytes, a file's first four at least, are a ZIP archive's or a gzip file's.
bool IsArchive(std::span<const std::uint8_t> bytes);
// The same of the file at path; false where it cannot be read (the read
// that follows says why).
bool IsArchiveFile(const std::string& path);

// How messages and titles name a ROM inside an archive: "game.zip (game.nes)";
// the archive's own name for a gzip file's content (no entry).
std::string ArchivedRomName(const std::string& archiveName, const std::string& entry);

// The names of the .nes files in archive (a file's whole bytes, named
// shownName), in name order; for a gzip file one empty name, its content.
// Refused as RomInArchive refuses.
std::vector<std::string> RomEntriesIn(std::span<const std::uint8_t> archive,
                                      const std::string& shownName);

struct TArchivedRom {
    // Its name in the ZIP archive; empty for a gzip file's content.
    std::string entry;
    std::vector<std::uint8_t> image;
};

// The ROM archive (a file's whole bytes, named shownName) holds: the entry
// named, or where entry is empty the one .nes file in it (ESeveralRoms where
// there are several), or a gzip file's content. Refused with a message
// naming the archive where it holds no .nes file, no such entry, or is
// damaged or hostile (archive/archive_reader.h); nothing is inflated beyond
// MaxRomSize.
TArchivedRom RomInArchive(std::span<const std::uint8_t> archive, const std::string& shownName,
                          const std::string& entry = {});

struct TJudgedArchivedRom {
    TJudgedRom rom;
    // The entry taken, as TArchivedRom's.
    std::string entry;
};

// The ROM in the archive at path (at most MaxRomSize, as RomInArchive takes
// it) read and judged as a load judges a file (rom_judgement.h), its
// messages naming it ArchivedRomName(shownName, entry).
TJudgedArchivedRom JudgeArchivedRom(const std::string& path, const std::string& shownName,
                                    const std::string& entry);

// The ROM image at path as every front end takes it: the file's bytes, or
// the ROM of an archive (entry, or its only one: ESeveralRoms where it
// holds several), at most MaxRomSize, its messages naming shownName.
std::vector<std::uint8_t> RomImageAt(const std::string& path, const std::string& shownName,
                                     const std::string& entry = {});
// The same ROM's contents as a load reads them (roster/stats_io.h), unjudged.
TRomContents RomContentsAt(const std::string& path, const std::string& shownName, const std::string& entry = {});

}  // namespace roster
