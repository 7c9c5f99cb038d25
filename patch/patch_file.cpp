/*
 * Makes a checked patch from two images and, where asked, writes it out. The entry points that
 * take paths only read both ROMs and pass them on to those that take images, and each route gets
 * its bytes from MakePatchOf. Making and checking are over before file_io::WriteNewFile is called,
 * so a patch that fails throws with the output file still untouched.
 */
#include "patch/patch_file.h"

#include <algorithm>
#include <utility>

#include "file_io/whole_file.h"
#include "patch/image_files.h"

namespace patch {

EPatchNotReproduced::EPatchNotReproduced(const std::string& editedName)
    : text::EMessageError({ZEMBRIT_TEXT("Patches", "The patch made does not reproduce %1; nothing was written"),
                           {text::TMessage::Verbatim(editedName)}}) {}

TMadePatch MakePatchOf(TPatchFormat format, std::span<const std::uint8_t> original,
                       std::span<const std::uint8_t> edited, const std::string& editedName, std::string_view notes) {
    std::optional<TBytes> patch = MakeCheckedPatch(format, original, edited, notes);
    if (!patch) {
        throw EPatchNotReproduced(editedName);
    }
    // The four-iterator comparison covers length too: an edited file that is the original plus one
    // byte is not identical.
    return {std::move(*patch), std::equal(original.begin(), original.end(), edited.begin(), edited.end())};
}

TMadePatch MakePatchOfFiles(TPatchFormat format, const std::string& originalPath, const std::string& editedPath,
                            const std::string& editedName, std::string_view notes) {
    // Both images are temporaries that live until the call returns; the result owns its bytes, so
    // no span outlives them.
    return MakePatchOf(format, ReadRomImage(originalPath), ReadRomImage(editedPath), editedName, notes);
}

TWrittenPatch WritePatchOfImages(TPatchFormat format, std::span<const std::uint8_t> original,
                                 std::span<const std::uint8_t> edited, const std::string& editedName,
                                 const std::string& patchFile, bool replace, const std::vector<std::string>& inputs,
                                 std::string_view notes) {
    const TMadePatch made = MakePatchOf(format, original, edited, editedName, notes);
    TWrittenPatch written;
    written.warning = file_io::WriteNewFile(patchFile, made.bytes, replace, inputs);
    written.size = made.bytes.size();
    written.identical = made.identical;
    return written;
}

TWrittenPatch WritePatchFile(TPatchFormat format, const std::string& originalPath, const std::string& editedPath,
                             const std::string& editedName, const std::string& patchFile, bool replace,
                             std::string_view notes) {
    // The two ROM paths go along as inputs, which is how the write knows the files it must not
    // replace.
    return WritePatchOfImages(format, ReadRomImage(originalPath), ReadRomImage(editedPath), editedName, patchFile,
                              replace, {originalPath, editedPath}, notes);
}

}  // namespace patch
