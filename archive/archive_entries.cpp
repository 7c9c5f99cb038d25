/*
 * Picks files out of a ZIP archive by the ending of their names, or one file by its exact name,
 * which it hands to ZipEntryBytes. Nothing is kept between calls, so each lookup has ZipEntries
 * read and check the whole directory again. Refusals from there pass through as EArchiveError, and
 * RefusalNaming wraps one into an error for the caller to throw or show.
 */
#include "archive/archive_entries.h"

#include <algorithm>

#include "text/ascii_case.h"

namespace archive {
namespace {

bool EndsWithAny(const std::string& name, const std::vector<std::string_view>& extensions) {
    return std::any_of(extensions.begin(), extensions.end(), [&](std::string_view extension) {
        // Strictly longer, so a file named just ".nes" is not found, and the subtraction below
        // cannot wrap. For "GAME.NES" the tail starts at 8 - 4 = 4.
        return name.size() > extension.size() &&
               text::SameIgnoringCase(std::string_view(name).substr(name.size() - extension.size()),
                                      extension);
    });
}

}  // namespace

std::vector<std::string> EntriesEndingIn(std::span<const std::uint8_t> zip,
                                         const std::vector<std::string_view>& extensions) {
    std::vector<std::string> names;
    for (const TZipEntry& entry : ZipEntries(zip)) {
        if (EndsWithAny(entry.name, extensions)) {
            names.push_back(entry.name);
        }
    }
    // Plain byte order: "B.nes" comes before "a.nes".
    std::sort(names.begin(), names.end());
    return names;
}

TBytes EntryNamed(std::span<const std::uint8_t> zip, const std::string& name, std::size_t limit) {
    const std::vector<TZipEntry> entries = ZipEntries(zip);
    // Case counts here, and where two entries share a name the first in the directory is taken.
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const TZipEntry& entry) { return entry.name == name; });
    if (found == entries.end()) {
        throw EArchiveError(
            text::TMessage(ZEMBRIT_TEXT("Archives", "the ZIP archive holds no file named %1"),
                           {text::TMessage::Verbatim(name)}));
    }
    return ZipEntryBytes(zip, *found, limit);
}

text::EMessageError RefusalNaming(const std::string& shownName, const EArchiveError& error) {
    return text::EMessageError(text::TMessage(ZEMBRIT_TEXT("Archives", "%1: %2; nothing was read from it"),
                                              {text::TMessage::Verbatim(shownName), error.Message()}));
}

}  // namespace archive
