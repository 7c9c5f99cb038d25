// The core's tasks that need no open document, for the page (and for the
// tests that hold the module's results against zembrit's): judging a ROM,
// making and applying patches, writing and reading tables.
#pragma once

#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <vector>

namespace web {

// {stats, statsOutside, doubts (a message, or null)}; errors as a load's.
emscripten::val JudgeRom(const emscripten::val& bytes, const std::string& shownName);
// The patch ("ips" or "bps") that turns original into edited, checked,
// with notes in a BPS patch's metadata (an IPS patch takes none); one that
// would not give edited (editedName) back is refused in the core's words.
emscripten::val MakePatch(const std::string& format, const emscripten::val& original, const emscripten::val& edited,
                          const std::string& editedName, const std::string& notes);
// patches: [{name, bytes}]. {result (bytes or null), conflicts, patches}.
emscripten::val ApplyPatches(const emscripten::val& base, const emscripten::val& patches, bool inOrder,
                             bool ignoreChecksum, const std::string& resultName);
// What applying patches would do, as the window's Apply Patches shows it:
// {patches: [{name, format, mismatch, base, conflicts (whether a conflict
// names it), effect: {stats: [{cell, from, to, cutOff}], otherBytes, ranges,
// size} or null}], conflicts, blocked, result, resultStats (every stat the
// result holds otherwise than the base: what Apply writes), judgement}. baseNames names the file each patch applies to (the base, or in
// order the result of the patch before); resultName the result.
emscripten::val PreviewPatches(const emscripten::val& base, const emscripten::val& patches, bool inOrder,
                               bool ignoreChecksum, const emscripten::val& baseNames, const std::string& resultName);
// Whether bytes (a file's first four at least) are a ZIP archive's or a gzip file's.
bool IsArchive(const emscripten::val& bytes);
// The names of the ROMs the archive (a file's bytes, named shownName)
// holds, in name order; [""] for a gzip file. Refused in the core's words
// where it holds none or is damaged or hostile.
emscripten::val ArchiveRoms(const emscripten::val& bytes, const std::string& shownName);
// The ROM entry (one of ArchiveRoms) of the archive, inflated: bytes.
emscripten::val RomInArchive(const emscripten::val& bytes, const std::string& shownName, const std::string& entry);
// The patches a file named shownName holds: [{name, bytes}], itself where
// it is no archive, every .ips and .bps file of a ZIP archive in name order.
emscripten::val PatchesIn(const emscripten::val& bytes, const std::string& shownName);
// Randomize Stats of records (128 bytes) from seed, with the options as
// their one line of text (roster/random_options_text.h): {stats, teamGap
// (or null)}; refusals in the core's words (kind Error).
emscripten::val RandomizeStats(const emscripten::val& records, const std::string& seed, const std::string& options);
// Randomize Stats' options as the page's dialog holds them: {mode ("free",
// "shuffle", "keep-totals", "balance"), scope ("all", "team", "fighter"),
// stats (8 booleans), bounds (8 [lowest, highest]), tolerance, team and
// member (from 0, those of a team's or a fighter's scope)}, read from
// their one line of text (refused in the core's words), and written as it.
emscripten::val ReadRandomOptions(const std::string& text);
emscripten::val RandomOptionsLine(const emscripten::val& options);
// A shared link's text for the records edited against base, the file as
// opened; the seed's form where seed (not empty) and options made edited
// from base's records and that is shorter.
emscripten::val SharedLinkText(const emscripten::val& base, const emscripten::val& edited, const std::string& seed,
                               const std::string& options);
// What a shared link's text holds: {size, crc (8 hexadecimal digits), changes}.
emscripten::val ReadSharedLink(const std::string& text);
// The records of stats (128 bytes) as "csv" or "json".
emscripten::val ExportTable(const emscripten::val& stats, const std::string& format);
// The table file's bytes, named shownName, laid over records, checked
// against fileStats: {stats, rows, changed}.
emscripten::val ImportTable(const emscripten::val& tableBytes, const std::string& shownName, const emscripten::val& fileStats,
                            const emscripten::val& records);

}  // namespace web
