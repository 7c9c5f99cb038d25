#include "file_io/storable_name.h"

namespace file_io {
namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// text's first bytes, at most count of them, ending where a code point ends.
std::string_view CutAtLetter(std::string_view text, std::size_t count) {
    if (text.size() <= count) {
        return text;
    }
    while (count > 0 && IsContinuationByte(text[count])) {
        --count;
    }
    return text.substr(0, count);
}

}  // namespace

std::string StorableFileName(std::string_view name, std::string_view fallback, std::size_t mostBytes) {
    std::string storable;
    for (const char c : name) {
        storable += (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32 || c == 0x7f) ? '_' : c;
    }
    if (storable.empty() || storable == "." || storable == "..") {
        return std::string(fallback);
    }
    if (storable.size() <= mostBytes) {
        return storable;
    }
    // A short extension stays, the stem is cut before it.
    const std::size_t dot = storable.rfind('.');
    const std::string extension =
        dot != std::string::npos && dot > 0 && storable.size() - dot <= 16 ? storable.substr(dot) : std::string();
    const std::string_view stem = std::string_view(storable).substr(0, storable.size() - extension.size());
    return std::string(CutAtLetter(stem, mostBytes - extension.size())) + extension;
}

}  // namespace file_io
