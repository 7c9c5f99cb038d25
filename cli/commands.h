// The subcommands of the zembrit command-line tool, apart from argument
// parsing so they can be run and tested directly. Each writes its report to
// out and raises ECliError (or ETableError) for a failure; a failure leaves
// every file as it was.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "stats_table_text.h"

namespace cli {

enum class TPatchFormat { Ips, Bps };

void RunInfo(const std::string& rom, std::ostream& out);
void RunShow(const std::string& rom, std::ostream& out);
// To outFile (replaced whole when it exists), or to out.
void RunExport(const std::string& rom, TTableFormat format, const std::optional<std::string>& outFile,
               std::ostream& out);
// Into a new file outFile (refused when it exists, unless force), or, with
// no outFile, into rom itself, changing only the records the table names.
void RunImport(const std::string& rom, const std::string& table, const std::optional<std::string>& outFile,
               bool force, std::ostream& out);
void RunPatch(const std::string& original, const std::string& edited, TPatchFormat format,
              const std::string& patchFile, std::ostream& out);
void RunApply(const std::string& patch, const std::string& rom, const std::string& outFile, bool force,
              std::ostream& out);

}  // namespace cli
