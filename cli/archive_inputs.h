// ROMs and patches given on zembrit's command line as they are passed
// around: the file itself, or inside a ZIP archive or a gzip file
// (roster/archived_rom.h). Only commands that read take them; nothing is
// ever written into an archive.
#pragma once

#include <string>
#include <vector>

#include "patch/patch_error.h"
#include "roster/rom_judgement.h"

namespace CLI {
class App;
}

namespace cli {

struct TInputFile {
    // As messages name it: "game.zip (game.nes)" for an entry.
    std::string name;
    patch::TBytes bytes;
    // Its name in the archive; empty for a file given loose or gzipped.
    std::string entry;
};

// Whether the file at path is a ZIP archive or a gzip file, by its first bytes.
bool IsArchive(const std::string& path);

// The --entry option of the commands that read a ROM: which one to take
// from an archive holding several.
void AddEntryOption(CLI::App& command, std::string& entry);

// The ROM at path: the file, the .nes file a ZIP archive holds (entry, or
// the only one; refused where it holds none or several, naming them and
// --entry), or a gzip file's content. An entry named for a file that is no
// ZIP archive is refused.
TInputFile ReadRomInput(const std::string& path, const std::string& entry = {});
// The patches at path: the file itself, every .ips and .bps file of a ZIP
// archive in name order, or a gzip file's content.
std::vector<TInputFile> ReadPatchInputs(const std::string& path);

// The ROM at path judged as a load judges it, from an archive too.
roster::TJudgedRom JudgedInput(const std::string& path, const std::string& entry = {});

}  // namespace cli
