/*
 * Decodes one sequence at a time: the lead byte gives the length, each continuation byte adds six
 * bits, and the finished value is checked last. IsUtf8 steps through a string by the lengths
 * returned, so an empty string passes.
 */
#include "text/utf8.h"

namespace text {

// i must be below text.size(), since the lead byte is read before any length check.
std::optional<std::pair<char32_t, std::size_t>> DecodeUtf8(std::string_view text, std::size_t i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // 0xF5 to 0xFF start no sequence at all (they would encode past U+10FFFF).
    const std::size_t length = byte < 0x80   ? 1
                               : byte >= 0xF5 ? 0
                               : byte >= 0xF0 ? 4
                               : byte >= 0xE0 ? 3
                               : byte >= 0xC2 ? 2
                                              : 0;
    if (length == 0 || i + length > text.size()) return std::nullopt;
    // E2 82 AC: 0xE2 & (0x7F >> 3) leaves 0x2, then 0x82, then 0x20AC.
    char32_t c = length == 1 ? byte : byte & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        c = c << 6 | (next & 0x3F);
    }
    // Indexed by length: E0 80 80 decodes to 0, below 0x800, and is refused as overlong.
    static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < Smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    return std::pair{c, length};
}

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::optional<std::pair<char32_t, std::size_t>> decoded = DecodeUtf8(text, i);
        if (!decoded) return false;
        i += decoded->second;
    }
    return true;
}

}  // namespace text
