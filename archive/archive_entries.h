// The files a ZIP archive offers as one kind of thing (its ROMs, or its
// patches), found by their names' endings, and one of them taken by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "archive/archive_reader.h"

namespace archive {

// The names of zip's files that end in one of extensions, ignoring case
// (".nes" finds "GAME.NES"), in name order, so that every front end lists
// and stacks them alike.
std::vector<std::string> EntriesEndingIn(std::span<const std::uint8_t> zip,
                                         const std::vector<std::string_view>& extensions);

// The file named name in zip inflated, at most limit bytes; refused where
// zip holds none of that name.
TBytes EntryNamed(std::span<const std::uint8_t> zip, const std::string& name, std::size_t limit);

// An archive's refusal as every front end says it, naming the archive:
// "game.zip: the ZIP archive is encrypted…; nothing was read from it".
text::EMessageError RefusalNaming(const std::string& shownName, const EArchiveError& error);

}  // namespace archive
