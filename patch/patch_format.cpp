/*
 * Looks a name up by comparing it with PatchFormatName's spellings, so "BPS" gives Bps and "xyz"
 * gives nothing.
 */
#include "patch/patch_format.h"

#include "text/ascii_case.h"

namespace patch {

std::optional<TPatchFormat> PatchFormatNamed(std::string_view name) {
    for (const TPatchFormat format : {TPatchFormat::Ips, TPatchFormat::Bps}) {
        if (text::SameIgnoringCase(name, PatchFormatName(format))) {
            return format;
        }
    }
    return std::nullopt;
}

}  // namespace patch
