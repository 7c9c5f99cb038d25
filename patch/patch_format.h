// The two patch formats, and the names every front end gives them ("ips",
// "bps": the files' extensions, zembrit's words, the page's choices).
#pragma once

#include <optional>
#include <string_view>

namespace patch {

enum class TPatchFormat { Ips, Bps };

constexpr std::string_view PatchFormatName(TPatchFormat format) {
    return format == TPatchFormat::Ips ? "ips" : "bps";
}

// The format a name stands for, in any case; nothing for another name.
std::optional<TPatchFormat> PatchFormatNamed(std::string_view name);

}  // namespace patch
