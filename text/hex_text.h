// Bytes as lower-case hexadecimal digits, two a byte, and back: how the
// digests are shown and how the journal and the shared link carry bytes
// that may be anything (a path, a seed) in a line of text.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace text {

std::string HexText(std::span<const std::uint8_t> bytes);
std::string HexText(std::string_view bytes);
// The bytes hex spells, or nothing where it is anything but pairs of
// lower-case hexadecimal digits, as HexText writes them (empty is none).
std::optional<std::string> BytesOfHex(std::string_view hex);

}  // namespace text
