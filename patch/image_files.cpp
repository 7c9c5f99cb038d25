/*
 * Both readers pass the same size limit and differ only in the text that names the file's kind.
 */
#include "patch/image_files.h"

#include "file_io/whole_file.h"

namespace patch {

TBytes ReadRomImage(const std::string& path) {
    return file_io::ReadWholeFile(path, MaxImageSize, ZEMBRIT_TEXT("Files", "a ROM"));
}

TBytes ReadPatchFile(const std::string& path) {
    return file_io::ReadWholeFile(path, MaxImageSize, ZEMBRIT_TEXT("Files", "a patch"));
}

}  // namespace patch
