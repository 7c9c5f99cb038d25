// The preview of zembrit apply: what each patch does, as text for people or
// as CSV or JSON for scripts.
//
// CSV: one row per finding, with the header
// patch,kind,team,member,stat,offset,length,from,to,note. kind is base
// (from, to: the CRC32s expected and found; note: the verdict), stat, bytes
// (a range of other bytes), size (from, to: the sizes), conflict,
// size-conflict, cut-conflict (note: the other patch) or result (to: its
// size; note: the judgement). Offsets and sizes are decimal numbers.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "patch_stack/patch_stack.h"
#include "table/table_format.h"

namespace cli {

// The file patch applies to: rom, or with --in-order the result before it.
std::string BaseName(const patch_stack::TStackOutcome& outcome, std::size_t patch, const std::string& rom,
                     bool inOrder);

// baseName: the ROM the patches apply to, as given.
void WriteApplyPreview(const patch_stack::TStackOutcome& outcome, const std::string& baseName, bool inOrder,
                       std::optional<table::TTableFormat> format, std::ostream& out);

}  // namespace cli
