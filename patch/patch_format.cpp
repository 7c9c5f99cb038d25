#include "patch/patch_format.h"

#include <algorithm>
#include <cctype>

namespace patch {

std::optional<TPatchFormat> PatchFormatNamed(std::string_view name) {
    for (const TPatchFormat format : {TPatchFormat::Ips, TPatchFormat::Bps}) {
        const std::string_view known = PatchFormatName(format);
        if (name.size() == known.size() && std::equal(name.begin(), name.end(), known.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            })) {
            return format;
        }
    }
    return std::nullopt;
}

}  // namespace patch
