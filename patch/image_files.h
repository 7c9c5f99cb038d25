// Reading the files the patch commands take, whole: ROMs and patches above
// the largest image a patch may make are refused unread.
#pragma once

#include <string>

#include "patch/patch_error.h"

namespace patch {

TBytes ReadRomImage(const std::string& path);
TBytes ReadPatchFile(const std::string& path);

}  // namespace patch
