// Whole-file reads and all-or-nothing writes of new files, for every front
// end. Failures are EFileError carrying the file's name and the file layer's
// texts ("File not found", "Disk full", ...); a name taken without replace is
// EOutputExists.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/message.h"

namespace file_io {

using TBytes = std::vector<std::uint8_t>;

// Text as the bytes a file of it holds.
inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// The whole of a regular file, read once. A file larger than limit is
// refused ("PATH: too large for WHAT ...") without reading it, and so is one
// that grows past limit while it is read.
TBytes ReadWholeFile(const std::string& path, std::size_t limit, const text::TMessage& what);
// That refusal (EFileError) for a file of size bytes named path, where size
// is beyond limit: for a caller that reads the file itself.
void RequireSizeWithin(const std::string& path, std::uint64_t size, std::size_t limit, const text::TMessage& what);

// Refuses, before any work, an output path that is one of the command's
// inputs (also through another name or a link), whatever replace says; an
// existing file unless replace; and a folder or device whatever replace
// says ("File access denied").
void CheckOutput(const std::string& path, bool replace, const std::vector<std::string>& inputs);

// Writes bytes to path, so that path either gets the whole content or is left
// as it was, checking it as CheckOutput does. The content is written to an
// unnamed file in the same folder where the system allows (a named
// ".zembrit-XXXXXX" elsewhere) and only then given its name; a replaced file
// passes its permission bits on, and the folder is synced after the naming.
// Returns a warning ("PATH was written whole, but ...") when the file is in
// place and only a step after its naming failed.
[[nodiscard]] std::optional<text::TMessage> WriteNewFile(const std::string& path, std::span<const std::uint8_t> bytes, bool replace,
                  const std::vector<std::string>& inputs);

}  // namespace file_io
