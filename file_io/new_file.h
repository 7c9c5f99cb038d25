// The part of writing new files that differs by system: which file a name
// stands for, and giving content a name only once the content is whole.
#pragma once

#include "text/message.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "file_io/file_error.h"

namespace file_io {

// A file, whatever name or link reaches it.
struct TFileId {
    std::uint64_t device = 0;
    std::uint64_t file = 0;
    std::uint64_t fileHigh = 0;  // ReFS numbers files with 128 bits
    bool operator==(const TFileId&) const = default;
};

// The file path names, or nothing when it names none.
std::optional<TFileId> FileIdOf(const std::string& path);
// The name a new file for path is written under: path itself, or where the
// link path is leads (link after link), so that writing through a link
// replaces the file it points to and the link stays. Throws EFileError for
// a link into the system's device or process files (/dev/stdout, which
// leads into /proc, is no file to replace), and for a chain of links
// without end. On Windows, path.
std::string OutputTarget(const std::string& path);
// What a new file's path names now: nothing; a regular file, or a link to
// nothing (replaced by the new file); a read-only file
// (no write permission for anyone; Windows' read-only attribute), which
// is never replaced on any system; or anything else, such as a folder or a
// device, which a new file must never replace.
enum class TNameUse { Free, File, ReadOnlyFile, Other };
TNameUse UseOf(const std::string& path);

// Writes bytes to a fresh file in path's folder, hands them to the storage
// device, and only then gives the file path's name: never over an existing
// file unless replace. A replaced file passes its permission bits, and its
// owner and group where this process may set them, on where the system has
// them. Returns a warning when the file is in place but a step after the
// naming (syncing the folder) failed.
std::optional<text::TMessage> PublishNewFile(const std::string& path, std::span<const std::uint8_t> bytes, bool replace);

// Replaces the file at path, which hold (an open file of it, holding other
// writers off) keeps, by a new file of bytes, and ends the hold. Where the
// system lets a held file be replaced by its name (POSIX), the hold lasts
// until the new file has its name, so a writer waiting on it finds the new
// file; Windows refuses to replace a file this process holds open, so there
// the hold ends just before.
std::optional<text::TMessage> ReplaceHeldFile(class TFile& hold, const std::string& path,
                                              std::span<const std::uint8_t> bytes);

}  // namespace file_io
