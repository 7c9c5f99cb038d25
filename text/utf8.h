// Reading UTF-8 strictly: no overlong forms, no surrogates, nothing past
// U+10FFFF, so that a byte sequence is text in exactly one way or not at all.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace text {

// The code point of the UTF-8 sequence at text[i] and its length, or nothing
// for a byte that starts no valid sequence.
std::optional<std::pair<char32_t, std::size_t>> DecodeUtf8(std::string_view text, std::size_t i);

// Whether all of text is UTF-8.
bool IsUtf8(std::string_view text);

}  // namespace text
