/*
 * Turns one file's bytes into named patches: content that is no archive passes through, gzip
 * yields one patch, and otherwise each .ips or .bps entry yields its own. Archive errors leave
 * under the name the user was shown.
 */
#include "patch/archived_patches.h"

#include "archive/archive_entries.h"
#include "patch/image_files.h"
#include "text/message.h"

namespace patch {

using text::TMessage;

std::vector<TNamedPatch> PatchesIn(TBytes bytes, const std::string& shownName) {
    const archive::TArchiveKind kind = archive::ArchiveKindOf(bytes);
    if (kind == archive::TArchiveKind::None) {
        // Nothing tests here that the bytes are a patch; that is left to whoever applies them.
        return {{shownName, std::move(bytes)}};
    }
    std::vector<TNamedPatch> patches;
    try {
        if (kind == archive::TArchiveKind::Gzip) {
            return {{shownName, archive::Gunzip(bytes, MaxImageSize)}};
        }
        for (const std::string& name : archive::EntriesEndingIn(bytes, {".ips", ".bps"})) {
            patches.push_back(
                {shownName + " (" + name + ")", archive::EntryNamed(bytes, name, MaxImageSize)});
        }
    } catch (const archive::EArchiveError& error) {
        throw archive::RefusalNaming(shownName, error);
    }
    // Only the entry loop can get here with an empty list, since the other kinds have already
    // returned.
    if (patches.empty()) {
        throw text::EMessageError(
            TMessage(ZEMBRIT_TEXT("Archives", "%1 holds no .ips or .bps file"),
                     {TMessage::Verbatim(shownName)}));
    }
    return patches;
}

std::vector<TNamedPatch> ReadPatches(const std::string& path, const std::string& shownName) {
    return PatchesIn(ReadPatchFile(path), shownName);
}

}  // namespace patch
