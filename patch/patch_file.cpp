#include "patch/patch_file.h"

#include "file_io/whole_file.h"
#include "patch/image_files.h"

namespace patch {

EPatchNotReproduced::EPatchNotReproduced(const std::string& editedName)
    : text::EMessageError({ZEMBRIT_TEXT("Patches", "The patch made does not reproduce %1; nothing was written"),
                           {text::TMessage::Verbatim(editedName)}}) {}

TWrittenPatch WritePatchFile(TPatchFormat format, const std::string& originalPath, const std::string& editedPath,
                             const std::string& editedName, const std::string& patchFile, bool replace) {
    const TBytes source = ReadRomImage(originalPath);
    const TBytes target = ReadRomImage(editedPath);
    const std::optional<TBytes> patch = MakeCheckedPatch(format, source, target);
    if (!patch) {
        throw EPatchNotReproduced(editedName);
    }
    TWrittenPatch written;
    written.warning = file_io::WriteNewFile(patchFile, *patch, replace, {originalPath, editedPath});
    written.size = patch->size();
    written.identical = source == target;
    return written;
}

}  // namespace patch
