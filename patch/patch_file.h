// Create Patch: the patch from one ROM file to another, made, checked and
// written as a new file, as both front ends make one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "patch/patch_maker.h"
#include "text/message.h"

namespace patch {

// The patch made would not give the edited file back; nothing was written.
class EPatchNotReproduced : public text::EMessageError {
public:
    explicit EPatchNotReproduced(const std::string& editedName);
};

struct TWrittenPatch {
    // The patch's length in bytes.
    std::size_t size = 0;
    // The two files hold the same bytes, so the patch changes nothing; it
    // is written all the same, as patchers do.
    bool identical = false;
    // As file_io::WriteNewFile warns.
    std::optional<text::TMessage> warning;
};

// The patch of format that turns original into edited, made and checked as
// WritePatchFile does (EPatchNotReproduced naming editedName where the
// check fails), for a caller that writes it elsewhere.
struct TMadePatch {
    TBytes bytes;
    bool identical = false;
};
TMadePatch MakePatchOf(TPatchFormat format, std::span<const std::uint8_t> original,
                       std::span<const std::uint8_t> edited, const std::string& editedName, std::string_view notes = {});
// The same of the ROM files at originalPath and editedPath (standard output).
TMadePatch MakePatchOfFiles(TPatchFormat format, const std::string& originalPath, const std::string& editedPath,
                            const std::string& editedName, std::string_view notes = {});

// The same of images already read: original into edited, written to
// patchFile, which may be none of inputs (the files the images came from).
TWrittenPatch WritePatchOfImages(TPatchFormat format, std::span<const std::uint8_t> original,
                                 std::span<const std::uint8_t> edited, const std::string& editedName,
                                 const std::string& patchFile, bool replace, const std::vector<std::string>& inputs,
                                 std::string_view notes = {});

// Makes the patch of format that turns the ROM file at originalPath into
// the one at editedPath (editedName in messages), checks it, and writes it
// to patchFile, a new file that replaces one only with replace and never
// either ROM, with notes in a BPS patch's metadata. Throws as the reads
// and the write do, EPatchError where the format cannot express the change
// (or holds no notes), and EPatchNotReproduced where the check fails; then
// nothing is written.
TWrittenPatch WritePatchFile(TPatchFormat format, const std::string& originalPath, const std::string& editedPath,
                             const std::string& editedName, const std::string& patchFile, bool replace,
                             std::string_view notes = {});

}  // namespace patch
