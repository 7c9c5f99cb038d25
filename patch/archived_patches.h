// Patches as they are passed around: the patch file itself, every patch a
// ZIP archive holds, or a gzip file's content. Every front end takes them
// the same way, in the same order.
#pragma once

#include <string>
#include <vector>

#include "patch/patch_error.h"

namespace patch {

struct TNamedPatch {
    // As messages name it: "fixes.zip (hp.ips)" for an entry.
    std::string name;
    TBytes bytes;
};

// The patches in bytes, a file named shownName: the file itself, every
// .ips and .bps file of a ZIP archive in name order, or a gzip file's
// content. An archive that holds none, or is damaged or hostile, is
// refused naming it; nothing is inflated beyond MaxImageSize.
std::vector<TNamedPatch> PatchesIn(TBytes bytes, const std::string& shownName);

// The same of the file at path, read whole up to MaxImageSize.
std::vector<TNamedPatch> ReadPatches(const std::string& path, const std::string& shownName);

}  // namespace patch
